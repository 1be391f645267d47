/*
 * Reads a Box body into an X3DGeometry3D_Box, where size is the field that changes the node built.
 */
#include <VRMLRM_BoxDriver.hxx>

#include <ModelData_BaseVector.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DGeometry3D_Box.hxx>

namespace velto {
namespace internal {

void VRMLRM_BoxDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGeometry3D_Box> aBox = new X3DGeometry3D_Box();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "size") {
            // Starts from 2 2 2, the VRML default, because SetSize below runs whatever
            // ParseGeometryValue returns.
            ModelData_BaseVector<float> aSize (2.f, 2.f, 2.f);
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Box", theName, aSize);
            aBox->SetSize (aSize.X(), aSize.Y(), aSize.Z());
        }
    });
    theNode = aBox;
}

} // namespace internal
} // namespace velto
