// Fuzz target: arbitrary text handed to the readers of the kit's own
// geometry records inside the kernel's text format, directly by type code
// and through a whole shape read with the driver installed. No read may
// leave its bytes, loop without end or let an exception escape the kernel.
#include <AlgoGeom_PersistenceDriver.hxx>

#include <BRepTools.hxx>
#include <OSD.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

using velto::internal::AlgoGeom_PersistenceDriver;

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize < 1) {
        return 0;
    }
    static const bool THE_SIGNALS = []() {
        OSD::SetSignal (Standard_False);
        return true;
    }();
    (void) THE_SIGNALS;
    const opencascade::handle<AlgoGeom_PersistenceDriver>& aDriver = AlgoGeom_PersistenceDriver::Instance();
    const int         aSelector = theData[0];
    const std::string aText (reinterpret_cast<const char*> (theData + 1), theSize - 1);
    const int         aCode = 76820 + 5 * ((aSelector & 0x7f) % 6);
    try {
        if ((aSelector & 0x80) == 0) {
            std::istringstream aStream (aText);
            if (aCode == 76820 || aCode == 76825) {
                opencascade::handle<Geom_Curve> aCurve;
                aDriver->ReadCurve (aCode, aStream, aCurve);
            } else {
                opencascade::handle<Geom_Surface> aSurface;
                aDriver->ReadSurface (aCode, aStream, aSurface);
            }
        } else {
            // A face on the record: the kernel reads it through the driver.
            std::istringstream aStream ("\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 0\nCurve2ds 0\nCurves 0\n"
                                        "Polygon3D 0\nPolygonOnTriangulations 0\nSurfaces 1\n"
                                        + std::to_string (aCode) + " " + aText
                                        + "\nTriangulations 0\n\nTShapes 1\nFa\n0  1e-07 1 0\n\n0101000\n\n*\n+1 0 \n");
            TopoDS_Shape aShape;
            BRep_Builder aBuilder;
            BRepTools::Read (aShape, aStream, aBuilder);
        }
    } catch (const Standard_Failure&) {
        // The kernel's own failure of a record: allowed.
    }
    return 0;
}
