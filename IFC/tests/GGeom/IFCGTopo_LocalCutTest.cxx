// The cut of a body of many holes by a few tools, made on the part the
// tools reach, judged by the kernel's cut of the whole body: on a table of
// slabs and tools, it gives the kernel's solid (volume, area, faces, valid)
// or declines where it does not apply, and the caller cuts the whole body.

#include <IFCGTest.hxx>

#include <IFCGTopo_LocalCut.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <Message_ProgressRange.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace IFCGTopo_LocalCutTestLocal {

namespace vi = velto::internal;

const double THE_FUZZY_VALUE = 0.01;

struct Figures
{
    double Volume = 0.;
    double Area = 0.;
    int    Faces = 0;
    int    Solids = 0;
    bool   IsValid = false;
};

Figures FiguresOf (const TopoDS_Shape& theShape)
{
    Figures       aFigures;
    GProp_GProps  aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    aFigures.Volume = aVolume.Mass();
    aFigures.Area = anArea.Mass();
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aFigures.Faces;
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        ++aFigures.Solids;
    }
    aFigures.IsValid = BRepCheck_Analyzer (theShape).IsValid();
    return aFigures;
}

//! A prism of the rectangle x0..x1, y0..y1 at z -100, along theDirection
//! (its z part 1) to z 350: through the 250 thick slab, tilted where the
//! direction leans.
TopoDS_Shape Opening (double x0, double y0, double x1, double y1, const gp_Vec& theDirection = gp_Vec (0., 0., 1.))
{
    const double               z = -100.;
    BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (x0, y0, z), gp_Pnt (x1, y0, z), gp_Pnt (x1, y1, z), gp_Pnt (x0, y1, z), true);
    const TopoDS_Face          aFace = BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face();
    return BRepPrimAPI_MakePrism (aFace, theDirection * 450.).Shape();
}

//! A slab 6000 x 3000 x 250 cut by the kernel with a row of eight upright
//! holes 200 x 200 along y 1400 (the holes a slab of openings cut before
//! keeps in its two large faces), or without them.
TopoDS_Shape Slab (bool theHasHoles)
{
    const TopoDS_Shape aSlab = BRepPrimAPI_MakeBox (6000., 3000., 250.).Shape();
    if (!theHasHoles) {
        return aSlab;
    }
    TopTools_ListOfShape anArguments, aHoles;
    anArguments.Append (aSlab);
    for (int i = 0; i < 8; ++i) {
        aHoles.Append (Opening (500. + 600. * i, 1400., 700. + 600. * i, 1600.));
    }
    BRepAlgoAPI_Cut aCut;
    aCut.SetArguments (anArguments);
    aCut.SetTools (aHoles);
    aCut.Build();
    return aCut.Shape();
}

TopoDS_Shape KernelCut (const TopoDS_Shape& theBody, const TopTools_ListOfShape& theTools)
{
    TopTools_ListOfShape anArguments;
    anArguments.Append (theBody);
    BRepAlgoAPI_Cut aCut;
    aCut.SetArguments (anArguments);
    aCut.SetTools (theTools);
    aCut.SetFuzzyValue (THE_FUZZY_VALUE);
    aCut.SetNonDestructive (true);
    aCut.Build();
    return aCut.Shape();
}

struct Case
{
    const char*                                 Name;
    bool                                        HasHoles;
    std::function<TopTools_ListOfShape()>       Tools;
    bool                                        IsLocal;
};

TopTools_ListOfShape ListOf (const std::vector<TopoDS_Shape>& theShapes)
{
    TopTools_ListOfShape aList;
    for (const TopoDS_Shape& aShape : theShapes) {
        aList.Append (aShape);
    }
    return aList;
}

} // namespace IFCGTopo_LocalCutTestLocal

namespace ILCT = IFCGTopo_LocalCutTestLocal;

// Each case cut both ways: where the local cut applies, its solid is the
// kernel's cut of the whole body (one valid solid, the same faces, volume
// and area); where it declines, it gives nothing.
TEST (IFCGTopo_LocalCut, GivesTheWholeBodysCutOrDeclines)
{
    const gp_Vec    aLean (0.6, 0.2, 1.);
    const ILCT::Case aCases[] = {
        { "two tilted openings clear of the holes", true,
          [&] { return ILCT::ListOf ({ ILCT::Opening (300., 300., 700., 500., aLean), ILCT::Opening (4000., 2200., 4300., 2500., aLean) }); }, true },
        { "a tilted opening across a hole", true, [&] { return ILCT::ListOf ({ ILCT::Opening (1050., 1450., 1350., 1550., aLean) }); }, true },
        { "an upright opening beside the holes", true, [] { return ILCT::ListOf ({ ILCT::Opening (2000., 200., 2500., 600.) }); }, true },
        { "a slab without holes: nothing to gain", false, [&] { return ILCT::ListOf ({ ILCT::Opening (300., 300., 700., 500., aLean) }); }, false },
        { "openings that meet", true,
          [&] { return ILCT::ListOf ({ ILCT::Opening (300., 300., 700., 500., aLean), ILCT::Opening (650., 300., 900., 500.) }); }, false },
        { "a tool outside the body", true, [] { return ILCT::ListOf ({ ILCT::Opening (7000., 300., 7500., 500.) }); }, false },
        { "a tool inside the body",
          true,
          [] { return ILCT::ListOf ({ BRepPrimAPI_MakeBox (gp_Pnt (300., 300., 50.), gp_Pnt (700., 500., 200.)).Shape() }); },
          false },
        { "a cut into two solids", true, [] { return ILCT::ListOf ({ BRepPrimAPI_MakeBox (gp_Pnt (2900., -100., -100.), gp_Pnt (3100., 3100., 350.)).Shape() }); },
          false },
        { "a tool's face on the body's", true,
          [] { return ILCT::ListOf ({ BRepPrimAPI_MakeBox (gp_Pnt (300., 300., 100.), gp_Pnt (700., 500., 250.)).Shape() }); }, false },
    };
    const TopoDS_Shape aSlabs[2] = { ILCT::Slab (false), ILCT::Slab (true) };
    for (const ILCT::Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const TopoDS_Shape&        aBody = aSlabs[aCase.HasHoles ? 1 : 0];
        const TopTools_ListOfShape aTools = aCase.Tools();
        bool                       hasWarnings = true;
        const TopoDS_Shape aLocal = vi::IFCGTopo_LocalCut::Perform (aBody, aTools, ILCT::THE_FUZZY_VALUE, Message_ProgressRange(), hasWarnings);
        EXPECT_EQ (!aLocal.IsNull(), aCase.IsLocal);
        if (aLocal.IsNull()) {
            continue;
        }
        EXPECT_FALSE (hasWarnings);
        const ILCT::Figures aGot = ILCT::FiguresOf (aLocal), anExpected = ILCT::FiguresOf (ILCT::KernelCut (aBody, aTools));
        EXPECT_TRUE (aGot.IsValid);
        EXPECT_EQ (aGot.Solids, 1);
        EXPECT_EQ (aGot.Faces, anExpected.Faces);
        EXPECT_NEAR (aGot.Volume, anExpected.Volume, 1e-9 * anExpected.Volume);
        EXPECT_NEAR (aGot.Area, anExpected.Area, 1e-9 * anExpected.Area);
        // The cut took what the tools hold of the slab, and no more.
        EXPECT_LT (aGot.Volume, ILCT::FiguresOf (aBody).Volume);
    }
}
