#ifndef _ACISGTopo_FaceDriver_HeaderFile
#define _ACISGTopo_FaceDriver_HeaderFile

#include <ACISGTopo_TopoEntityDriver.hxx>

class Geom_Surface;

namespace velto {
namespace internal {

class ACISTopo_Face;

//! Converts a face into a kernel face on its own copy of the converted surface.
class VELTO_EXPORT ACISGTopo_FaceDriver : public ACISGTopo_TopoEntityDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGTopo_TopoEntityDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

private:
    //! Moves the pcurves of the face's edges from the shared surface to the
    //! face's copy; true when one moved.
    bool movePCurves (const ACISTopo_Face& theFace, const opencascade::handle<Geom_Surface>& theShared,
                      const opencascade::handle<Geom_Surface>& theCopy, Base_GeneratorV2* theGenerator) const;
};

} // namespace internal
} // namespace velto

#endif
