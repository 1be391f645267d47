#ifndef _X3DRendering_Color_HeaderFile
#define _X3DRendering_Color_HeaderFile

#include <X3DBase_MFColor.hxx>
#include <X3DRendering_X3DColorNode.hxx>

namespace velto {
namespace internal {

//! The X3D Color node (RGBA colours).
class VELTO_EXPORT X3DRendering_Color : public X3DRendering_X3DColorNode
{
public:
    X3DRendering_Color() {}
    explicit X3DRendering_Color (const opencascade::handle<X3DBase_MFColor>& theField) : myField (theField) {}

    //! The X3D color field; may be null (reads as empty).
    const opencascade::handle<X3DBase_MFColor>& Field() const { return myField; }
    void SetField (const opencascade::handle<X3DBase_MFColor>& theField) { myField = theField; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DRendering_Color, X3DRendering_X3DColorNode)

private:
    opencascade::handle<X3DBase_MFColor> myField;
};

} // namespace internal
} // namespace velto

#endif
