/*
 * Turns an X3D appearance into a sequence of JT attributes by handing its parts back to the
 * generator that called the driver. The generator finds the driver for each part, so this code
 * needs no knowledge of how a material or a line style is converted. A caller gets a list to
 * unpack, not a single attribute.
 */
#include <JTWGMesh_AppearanceDriver.hxx>

#include <Base_GDriverContext.hxx>
#include <Base_GeneratorV2.hxx>

#include <TColStd_HSequenceOfTransient.hxx>
#include <X3DShape_Appearance.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTWGMesh_AppearanceDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Appearance);
}

void JTWGMesh_AppearanceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    const X3DShape_Appearance&                      anAppearance = static_cast<const X3DShape_Appearance&> (*theSource);
    // Created before the loop, so an appearance with no usable part gives an empty list, not a
    // null result.
    const opencascade::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
    const opencascade::handle<Standard_Transient>   aParts[2] = {opencascade::handle<Standard_Transient> (anAppearance.Material()),
                                                               opencascade::handle<Standard_Transient> (anAppearance.LineProperties())};
    for (const opencascade::handle<Standard_Transient>& aPart : aParts) {
        if (aPart.IsNull()) {
            continue;
        }
        opencascade::handle<Standard_Transient> anAttribute;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Base_GDriverContext                     aContext (theGenerator);
        // Both the return value and the handle are tested: a part that gives nothing is left out,
        // and no null entry reaches the list.
        if (theGenerator->Impl().Paste (aPart, anAttribute, aBinder, aContext, true) && !anAttribute.IsNull()) {
            aList->Append (anAttribute);
        }
    }
    theResult = aList;
}

} // namespace internal
} // namespace velto
