// The kernel's figures of B-rep files, for bench/brep_writers_figures.py:
// for each STEP, IGES or .brep file given, one line of tab-separated
// fields: the path, solids, faces, volume and area, integrated adaptively
// to a relative 1e-9 (the fixed Gauss order is off by up to 2e-3 on
// rational B-spline faces), or the path and "unread".

#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdio>
#include <string>

namespace {

TopoDS_Shape BRepWriters_FiguresPeer_Read (const std::string& thePath)
{
    const std::string aSuffix = thePath.substr (thePath.rfind ('.') + 1);
    TopoDS_Shape      aShape;
    if (aSuffix == "step" || aSuffix == "stp") {
        STEPControl_Reader aReader;
        if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.TransferRoots() > 0) {
            aShape = aReader.OneShape();
        }
    } else if (aSuffix == "igs" || aSuffix == "iges") {
        IGESControl_Reader aReader;
        if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.TransferRoots() > 0) {
            aShape = aReader.OneShape();
        }
    } else {
        BRep_Builder aBuilder;
        if (!BRepTools::Read (aShape, thePath.c_str(), aBuilder)) {
            aShape.Nullify();
        }
    }
    return aShape;
}

} // namespace

int main (int theArgc, char** theArgv)
{
    for (int i = 1; i < theArgc; ++i) {
        const TopoDS_Shape aShape = BRepWriters_FiguresPeer_Read (theArgv[i]);
        if (aShape.IsNull()) {
            std::printf ("%s\tunread\n", theArgv[i]);
            continue;
        }
        int    aSolids = 0, aFaces = 0;
        double aVolume = 0., anArea = 0.;
        for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (anExp.Current(), aProps, 1e-9);
            aVolume += aProps.Mass();
            ++aSolids;
        }
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (anExp.Current(), aProps, 1e-9);
            anArea += aProps.Mass();
            ++aFaces;
        }
        std::printf ("%s\t%d\t%d\t%.17g\t%.17g\n", theArgv[i], aSolids, aFaces, aVolume, anArea);
        std::fflush (stdout);
    }
    return 0;
}
