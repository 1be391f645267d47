#ifndef _X3DRendering_Normal_HeaderFile
#define _X3DRendering_Normal_HeaderFile

#include <X3DBase_MFVec3f.hxx>
#include <X3DRendering_X3DNormalNode.hxx>

namespace velto {
namespace internal {

//! The X3D Normal node (single-precision vectors).
class VELTO_EXPORT X3DRendering_Normal : public X3DRendering_X3DNormalNode
{
public:
    X3DRendering_Normal() {}
    explicit X3DRendering_Normal (const opencascade::handle<X3DBase_MFVec3f>& theField) : myField (theField) {}

    //! The X3D vector field; may be null (reads as empty).
    const opencascade::handle<X3DBase_MFVec3f>& Field() const { return myField; }
    void SetField (const opencascade::handle<X3DBase_MFVec3f>& theField) { myField = theField; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DRendering_Normal, X3DRendering_X3DNormalNode)

private:
    opencascade::handle<X3DBase_MFVec3f> myField;
};

} // namespace internal
} // namespace velto

#endif
