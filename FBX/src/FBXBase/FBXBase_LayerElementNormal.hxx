#ifndef _FBXBase_LayerElementNormal_HeaderFile
#define _FBXBase_LayerElementNormal_HeaderFile

#include <FBXBase_LayerElement.hxx>
#include <FBXBase_Vector3.hxx>

namespace velto {
namespace internal {

//! Normals of a mesh: the direct array holds x, y, z per normal.
class VELTO_EXPORT FBXBase_LayerElementNormal : public FBXBase_LayerElement
{
public:
    size_t DirectCount() const override { return myDirect.size() / 3; }

    FBXBase_Vector3 Direct (size_t theIndex) const
    {
        return FBXBase_Vector3 (myDirect[3 * theIndex], myDirect[3 * theIndex + 1], myDirect[3 * theIndex + 2]);
    }
    void AddDirect (const FBXBase_Vector3& theNormal)
    {
        myDirect.insert (myDirect.end(), { theNormal[0], theNormal[1], theNormal[2] });
    }

    //! Three doubles per normal.
    const std::vector<double>& DirectArray() const { return myDirect; }
    std::vector<double>&       DirectArray() { return myDirect; }

private:
    std::vector<double> myDirect;
};

} // namespace internal
} // namespace velto

#endif
