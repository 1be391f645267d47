#ifndef _X3DRendering_TextureCoordinate_HeaderFile
#define _X3DRendering_TextureCoordinate_HeaderFile

#include <X3DBase_MFVec2f.hxx>
#include <X3DRendering_X3DTextureCoordinateNode.hxx>

namespace velto {
namespace internal {

//! The X3D TextureCoordinate node (UV points in double precision).
class VELTO_EXPORT X3DRendering_TextureCoordinate : public X3DRendering_X3DTextureCoordinateNode
{
public:
    X3DRendering_TextureCoordinate() {}
    explicit X3DRendering_TextureCoordinate (const opencascade::handle<X3DBase_MFVec2f>& theField) : myField (theField) {}

    //! The X3D point field; may be null (reads as empty).
    const opencascade::handle<X3DBase_MFVec2f>& Field() const { return myField; }
    void SetField (const opencascade::handle<X3DBase_MFVec2f>& theField) { myField = theField; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DRendering_TextureCoordinate, X3DRendering_X3DTextureCoordinateNode)

private:
    opencascade::handle<X3DBase_MFVec2f> myField;
};

} // namespace internal
} // namespace velto

#endif
