#ifndef _ModelPrs_AssemblyExplodeHelper_HeaderFile
#define _ModelPrs_AssemblyExplodeHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>

namespace velto {
namespace internal {
struct ModelPrs_AssemblyExplodeNode;

//! The exploded view of an assembly: each displayed part moves away from the
//! centre of the whole along the line to its own centre, by a distance that
//! grows with the shift. Parts that still overlap larger parts after a trial
//! explosion get a larger share, so nested small parts come out.
class VELTO_EXPORT ModelPrs_AssemblyExplodeHelper
{
public:
    //! Takes ownership of the tree and computes the shift scales.
    ModelPrs_AssemblyExplodeHelper (ModelPrs_AssemblyExplodeNode* theRoot, double theMaxShift);
    ~ModelPrs_AssemblyExplodeHelper();

    ModelPrs_AssemblyExplodeHelper (const ModelPrs_AssemblyExplodeHelper&)            = delete;
    ModelPrs_AssemblyExplodeHelper& operator= (const ModelPrs_AssemblyExplodeHelper&) = delete;

    //! Moves every object; the shift is capped at the maximum only, so a
    //! negative shift moves parts towards the centre and past it.
    void TransformWithShiftValue (double theShift);

    //! Sets every displayed node's shift scale from the overlaps of the
    //! trial explosion (shift 5).
    void PrecomputeShiftScaleValues();

    //! (b - a) x factor.
    ModelData_Point GetTranslationVector (const ModelData_Point& theA, const ModelData_Point& theB, double theFactor) const;

    //! Whether the boxes overlap once each is moved from thePoint by the shift.
    bool IsInsideWithShiftValue (const ModelData_Box&   theBox1,
                                 const ModelData_Box&   theBox2,
                                 double                 theShift,
                                 const ModelData_Point& thePoint);

    double                        Shift() const { return myShift; }
    ModelPrs_AssemblyExplodeNode* Root() const { return myRoot; }

private:
    double                        myShift;
    double                        myMaxShift;
    ModelPrs_AssemblyExplodeNode* myRoot;
};

} // namespace internal
} // namespace velto

#endif
