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

#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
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

// Random slabs of upright holes, cut by one to four openings (upright or
// leaning, through or blind, across holes or clear of them) at a random
// fuzzy value: wherever the local cut applies, it gives the kernel's cut of
// the whole body. IFC_LOCAL_CUTS=<count> sets how many slabs (a few by
// default) and IFC_LOCAL_CUTS_FIRST=<seed> the first seed.
TEST (IFCGTopo_LocalCut, AgreesWithTheWholeBodysCutOnRandomSlabs)
{
    const char*    aCountText = std::getenv ("IFC_LOCAL_CUTS");
    const char*    aFirstText = std::getenv ("IFC_LOCAL_CUTS_FIRST");
    const unsigned aCount = aCountText ? static_cast<unsigned> (std::strtoul (aCountText, nullptr, 10)) : 16u;
    const unsigned aFirst = aFirstText ? static_cast<unsigned> (std::strtoul (aFirstText, nullptr, 10)) : 1u;
    const double   aFuzzyValues[] = { 0., 0.001, 0.01 };
    unsigned       aNbLocal = 0, aNbDeclined = 0, aNbUnjudged = 0;
    for (unsigned aSeed = aFirst; aSeed < aFirst + aCount; ++aSeed) {
        SCOPED_TRACE ("seed " + std::to_string (aSeed));
        std::mt19937 aRandom (aSeed);
        const auto   aUniform = [&] (double a, double b) { return std::uniform_real_distribution<double> (a, b) (aRandom); };
        const double L = aUniform (2000., 8000.), W = aUniform (1000., 4000.), H = aUniform (100., 400.);
        TopTools_ListOfShape anArguments, aHoles;
        anArguments.Append (BRepPrimAPI_MakeBox (L, W, H).Shape());
        const int aNbHoles = 3 + static_cast<int> (aRandom() % 10);
        for (int i = 0; i < aNbHoles; ++i) {
            const double x = aUniform (100., L - 500.), y = aUniform (100., W - 500.);
            aHoles.Append (ILCT::Opening (x, y, x + aUniform (50., 400.), y + aUniform (50., 400.)));
        }
        BRepAlgoAPI_Cut aHoled;
        aHoled.SetArguments (anArguments);
        aHoled.SetTools (aHoles);
        aHoled.Build();
        const TopoDS_Shape aBody = aHoled.Shape();
        if (!aHoled.IsDone() || aHoled.HasErrors() || ILCT::FiguresOf (aBody).Solids != 1) {
            ++aNbUnjudged;
            continue;
        }
        TopTools_ListOfShape aTools;
        const int            aNbTools = 1 + static_cast<int> (aRandom() % 4);
        for (int i = 0; i < aNbTools; ++i) {
            const double x = aUniform (0., L - 400.), y = aUniform (0., W - 400.);
            const gp_Vec aLean = aRandom() % 2 ? gp_Vec (0., 0., 1.) : gp_Vec (aUniform (-0.8, 0.8), aUniform (-0.8, 0.8), 1.);
            TopoDS_Shape aTool = ILCT::Opening (x, y, x + aUniform (30., 400.), y + aUniform (30., 400.), aLean);
            if (aRandom() % 4 == 0) {
                // Blind: from above down to a random depth.
                aTool = BRepPrimAPI_MakeBox (gp_Pnt (x, y, aUniform (0.2, 0.8) * H), gp_Pnt (x + aUniform (30., 400.), y + aUniform (30., 400.), H + 100.))
                            .Shape();
            }
            aTools.Append (aTool);
        }
        const double aFuzzyValue = aFuzzyValues[aRandom() % 3];
        bool         hasWarnings = false;
        const TopoDS_Shape aLocal = vi::IFCGTopo_LocalCut::Perform (aBody, aTools, aFuzzyValue, Message_ProgressRange(), hasWarnings);
        if (aLocal.IsNull()) {
            ++aNbDeclined;
            continue;
        }
        TopTools_ListOfShape aBodies;
        aBodies.Append (aBody);
        BRepAlgoAPI_Cut aWhole;
        aWhole.SetArguments (aBodies);
        aWhole.SetTools (aTools);
        aWhole.SetFuzzyValue (aFuzzyValue);
        aWhole.SetNonDestructive (true);
        aWhole.Build();
        const ILCT::Figures anExpected = ILCT::FiguresOf (aWhole.Shape());
        if (aWhole.HasErrors() || !anExpected.IsValid) {
            ++aNbUnjudged;
            continue;
        }
        ++aNbLocal;
        const ILCT::Figures aGot = ILCT::FiguresOf (aLocal);
        EXPECT_TRUE (aGot.IsValid);
        EXPECT_EQ (aGot.Solids, anExpected.Solids);
        EXPECT_EQ (aGot.Faces, anExpected.Faces);
        EXPECT_NEAR (aGot.Volume, anExpected.Volume, 1e-9 * anExpected.Volume);
        EXPECT_NEAR (aGot.Area, anExpected.Area, 1e-9 * anExpected.Area);
    }
    std::cout << aCount << " slabs: " << aNbLocal << " cut locally and judged, " << aNbDeclined << " declined, " << aNbUnjudged
              << " not judged (the kernel's cut failed)" << std::endl;
}
