#ifndef _FBXBase_LayerElementUV_HeaderFile
#define _FBXBase_LayerElementUV_HeaderFile

#include <FBXBase_LayerElement.hxx>

namespace velto {
namespace internal {

//! Texture coordinates of a mesh (the element's name is the UV set's):
//! the direct array holds u, v per entry.
class VELTO_EXPORT FBXBase_LayerElementUV : public FBXBase_LayerElement
{
public:
    size_t DirectCount() const override { return myDirect.size() / 2; }

    void AddDirect (double theU, double theV) { myDirect.insert (myDirect.end(), { theU, theV }); }

    //! Two doubles per entry.
    const std::vector<double>& DirectArray() const { return myDirect; }
    std::vector<double>&       DirectArray() { return myDirect; }

private:
    std::vector<double> myDirect;
};

} // namespace internal
} // namespace velto

#endif
