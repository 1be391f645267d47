#include <AlgoGeom_PersistenceDriver.hxx>

#include <GeomTools.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::AlgoGeom_PersistenceDriver, GeomTools_UndefinedTypeHandler)

namespace velto {
namespace internal {

const opencascade::handle<AlgoGeom_PersistenceDriver>& AlgoGeom_PersistenceDriver::Instance()
{
    static const opencascade::handle<AlgoGeom_PersistenceDriver> aDriver = []() {
        const opencascade::handle<AlgoGeom_PersistenceDriver> aNew =
            new AlgoGeom_PersistenceDriver (GeomTools::GetUndefinedTypeHandler());
        GeomTools::SetUndefinedTypeHandler (aNew);
        return aNew;
    }();
    return aDriver;
}

AlgoGeom_PersistenceDriver::AlgoGeom_PersistenceDriver (const opencascade::handle<GeomTools_UndefinedTypeHandler>& thePrevious)
    : myPrevious (thePrevious)
{}

// The kit's own geometry types add their records here; until then every
// type goes to the handler this one replaced.

void AlgoGeom_PersistenceDriver::PrintCurve (const opencascade::handle<Geom_Curve>& theCurve, Standard_OStream& theStream,
                                             const Standard_Boolean theIsCompact) const
{
    if (!myPrevious.IsNull()) {
        myPrevious->PrintCurve (theCurve, theStream, theIsCompact);
    }
}

Standard_IStream& AlgoGeom_PersistenceDriver::ReadCurve (const Standard_Integer theType, Standard_IStream& theStream,
                                                         opencascade::handle<Geom_Curve>& theCurve) const
{
    return myPrevious.IsNull() ? theStream : myPrevious->ReadCurve (theType, theStream, theCurve);
}

void AlgoGeom_PersistenceDriver::PrintCurve2d (const opencascade::handle<Geom2d_Curve>& theCurve, Standard_OStream& theStream,
                                               const Standard_Boolean theIsCompact) const
{
    if (!myPrevious.IsNull()) {
        myPrevious->PrintCurve2d (theCurve, theStream, theIsCompact);
    }
}

Standard_IStream& AlgoGeom_PersistenceDriver::ReadCurve2d (const Standard_Integer theType, Standard_IStream& theStream,
                                                           opencascade::handle<Geom2d_Curve>& theCurve) const
{
    return myPrevious.IsNull() ? theStream : myPrevious->ReadCurve2d (theType, theStream, theCurve);
}

void AlgoGeom_PersistenceDriver::PrintSurface (const opencascade::handle<Geom_Surface>& theSurface, Standard_OStream& theStream,
                                               const Standard_Boolean theIsCompact) const
{
    if (!myPrevious.IsNull()) {
        myPrevious->PrintSurface (theSurface, theStream, theIsCompact);
    }
}

Standard_IStream& AlgoGeom_PersistenceDriver::ReadSurface (const Standard_Integer theType, Standard_IStream& theStream,
                                                           opencascade::handle<Geom_Surface>& theSurface) const
{
    return myPrevious.IsNull() ? theStream : myPrevious->ReadSurface (theType, theStream, theSurface);
}

} // namespace internal
} // namespace velto
