#ifndef _BRep_Writer_Private_HeaderFile
#define _BRep_Writer_Private_HeaderFile

#include <BRep_WriterParameters.hxx>
#include <Base_Writer_Private.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The B-rep file writer's side of the common writer: flattens a model into
//! one kernel shape and writes it as kernel B-rep text of the first version,
//! which every kernel release reads.
class VELTO_EXPORT BRep_Writer_Private : public Base_Writer_Private
{
public:
    BRep_Writer_Private();
    ~BRep_Writer_Private() override;

    //! Parts that have no B-rep but polygons the selector picks first get a
    //! B-rep built from the polygons (it stays in the model); then every
    //! B-rep body of the accepted parts, placed, becomes the kept shape.
    //! False for a model without any, or when cancelled.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! A kernel location may neither scale nor mirror.
    bool NeedsRigidPlacements() const override { return true; }

    //! False, and no file, without a kept shape; a file written only in part
    //! (a failed or cancelled write) is removed.
    bool WriteFile (const Base_UTF16String& thePath) override;

    //! "DBRep_DrawableShape" and the kernel's text; false without a kept
    //! shape, when the stream fails or when cancelled.
    bool WriteFile (std::ostream& theStream) override;

    const BRep_WriterParameters& Parameters() const { return myParameters; }
    BRep_WriterParameters&       Parameters() { return myParameters; }

    const TopoDS_Shape& Shape() const { return myShape; }

private:
    BRep_WriterParameters myParameters;
    TopoDS_Shape          myShape;
};

} // namespace internal
} // namespace velto

#endif
