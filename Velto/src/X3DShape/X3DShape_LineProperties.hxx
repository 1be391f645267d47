#ifndef _X3DShape_LineProperties_HeaderFile
#define _X3DShape_LineProperties_HeaderFile

#include <ModelData_LineProperties.hxx>
#include <X3DShape_X3DAppearanceChildNode.hxx>

namespace velto {
namespace internal {

//! The X3D LineProperties node: the model's line properties and whether
//! they apply.
class VELTO_EXPORT X3DShape_LineProperties : public X3DShape_X3DAppearanceChildNode
{
public:
    X3DShape_LineProperties() {}
    explicit X3DShape_LineProperties (const ModelData_LineProperties& theValue) : myValue (theValue) {}

    bool Applied() const { return myApplied; }
    void SetApplied (bool theValue) { myApplied = theValue; }

    const ModelData_LineProperties& Value() const { return myValue; }
    void SetValue (const ModelData_LineProperties& theValue) { myValue = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DShape_LineProperties, X3DShape_X3DAppearanceChildNode)

private:
    bool                     myApplied = true;
    ModelData_LineProperties myValue;
};

//! Equal applied flags and line types, width scale factors within 1e-4.
VELTO_EXPORT bool operator== (const X3DShape_LineProperties& theLeft, const X3DShape_LineProperties& theRight);

} // namespace internal
} // namespace velto

#endif
