#ifndef _AlgoGeom_PersistenceDriver_HeaderFile
#define _AlgoGeom_PersistenceDriver_HeaderFile

#include <Base_Macro.hxx>

#include <GeomTools_UndefinedTypeHandler.hxx>

namespace velto {
namespace internal {

class AlgoGeom_PersistenceDriver;
DEFINE_STANDARD_HANDLE (AlgoGeom_PersistenceDriver, GeomTools_UndefinedTypeHandler)

//! The kernel's handler of geometry types its text format does not know,
//! installed once for the process. It writes and reads the kit's own
//! geometry types and hands everything else to the handler it replaced.
class VELTO_EXPORT AlgoGeom_PersistenceDriver : public GeomTools_UndefinedTypeHandler
{
public:
    //! The process-wide driver, created and installed on the first call.
    static const opencascade::handle<AlgoGeom_PersistenceDriver>& Instance();

    explicit AlgoGeom_PersistenceDriver (const opencascade::handle<GeomTools_UndefinedTypeHandler>& thePrevious);

    void PrintCurve (const opencascade::handle<Geom_Curve>& theCurve, Standard_OStream& theStream,
                     const Standard_Boolean theIsCompact = Standard_False) const override;
    Standard_IStream& ReadCurve (const Standard_Integer theType, Standard_IStream& theStream,
                                 opencascade::handle<Geom_Curve>& theCurve) const override;

    void PrintCurve2d (const opencascade::handle<Geom2d_Curve>& theCurve, Standard_OStream& theStream,
                       const Standard_Boolean theIsCompact = Standard_False) const override;
    Standard_IStream& ReadCurve2d (const Standard_Integer theType, Standard_IStream& theStream,
                                   opencascade::handle<Geom2d_Curve>& theCurve) const override;

    void PrintSurface (const opencascade::handle<Geom_Surface>& theSurface, Standard_OStream& theStream,
                       const Standard_Boolean theIsCompact = Standard_False) const override;
    Standard_IStream& ReadSurface (const Standard_Integer theType, Standard_IStream& theStream,
                                   opencascade::handle<Geom_Surface>& theSurface) const override;

    const opencascade::handle<GeomTools_UndefinedTypeHandler>& Previous() const { return myPrevious; }

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_PersistenceDriver, GeomTools_UndefinedTypeHandler)

private:
    opencascade::handle<GeomTools_UndefinedTypeHandler> myPrevious;
};

} // namespace internal
} // namespace velto

#endif
