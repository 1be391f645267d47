#ifndef _ACISGGeom_HelixDefDriver_HeaderFile
#define _ACISGGeom_HelixDefDriver_HeaderFile

#include <ACISGGeom_CurveDefDriver.hxx>

namespace velto {
namespace internal {

class ACISGeom_HelixData;

//! Converts a helix into a B-spline that follows it within 1e-7.
class VELTO_EXPORT ACISGGeom_HelixDefDriver : public ACISGGeom_CurveDefDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_CurveDefDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

    //! The B-spline of the helix as the result, or a Fail message on the source.
    static void PasteHelix (const ACISGeom_HelixData&                      theData,
                            const opencascade::handle<Standard_Transient>& theSource,
                            opencascade::handle<Standard_Transient>&       theResult,
                            Base_GeneratorV2*                              theGenerator);
};

} // namespace internal
} // namespace velto

#endif
