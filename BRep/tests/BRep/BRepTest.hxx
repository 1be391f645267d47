/*
 * Boils a kernel shape down to a few numbers and compares two such sets through gtest
 * expectations. Measure counts sub-shapes, integrates volume and area and may run the kernel's
 * checker; ExpectSame then holds two results against each other, with IsClose for the real
 * numbers. The validity flag is not part of that comparison, so a test that cares for it compares
 * it itself. MeshedFacesWithSurface works on the shape directly.
 */
#ifndef _BRepTest_HeaderFile
#define _BRepTest_HeaderFile

// Measures of kernel shapes that the B-rep file tests compare with what the
// kernel's own reader gives.

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace BRepTest {

struct Measures
{
    // Indexed by TopAbs_ShapeEnum, from TopAbs_COMPOUND (0) to TopAbs_VERTEX (7); TopAbs_SHAPE is
    // the end mark and has no slot.
    std::array<int, TopAbs_SHAPE> myCounts {}; //!< distinct sub-shapes per type
    double myVolume = 0.;
    double myArea   = 0.;
    // Also false when the check was skipped.
    bool   myIsValid = false;
};

inline Measures Measure (const TopoDS_Shape& theShape, bool theWithCheck = true)
{
    Measures aResult;
    for (int t = TopAbs_COMPOUND; t < TopAbs_SHAPE; ++t) {
        TopTools_IndexedMapOfShape aMap;
        // The map takes a sub-shape once whatever its orientation: a box gives 12 edges, though
        // its faces use 24.
        TopExp::MapShapes (theShape, static_cast<TopAbs_ShapeEnum> (t), aMap);
        aResult.myCounts[static_cast<size_t> (t)] = aMap.Extent();
    }
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    aResult.myVolume  = aVolume.Mass();
    aResult.myArea    = anArea.Mass();
    aResult.myIsValid = theWithCheck && BRepCheck_Analyzer (theShape).IsValid();
    return aResult;
}

inline bool IsClose (double theLeft, double theRight, double theTolerance = 1.e-9)
{
    // Relative above 1, absolute below: 1600 may differ by 1.6e-6, 0.01 by 1e-9.
    return std::abs (theLeft - theRight) <= theTolerance * std::max (1., std::max (std::abs (theLeft), std::abs (theRight)));
}

//! Compares all but the compounds, whose nesting the model may change.
inline void ExpectSame (const Measures& theLeft, const Measures& theRight, const std::string& theWhat, bool theWithCompounds = true)
{
    for (int t = theWithCompounds ? TopAbs_COMPOUND : TopAbs_COMPSOLID; t < TopAbs_SHAPE; ++t) {
        EXPECT_EQ (theLeft.myCounts[static_cast<size_t> (t)], theRight.myCounts[static_cast<size_t> (t)]) << theWhat << ", type " << t;
    }
    EXPECT_TRUE (IsClose (theLeft.myVolume, theRight.myVolume)) << theWhat << ": " << theLeft.myVolume << " " << theRight.myVolume;
    EXPECT_TRUE (IsClose (theLeft.myArea, theRight.myArea)) << theWhat << ": " << theLeft.myArea << " " << theRight.myArea;
}

//! Faces that have a surface and still carry a mesh.
inline int MeshedFacesWithSurface (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anIt.Current());
        TopLoc_Location    aLocation;
        if (BRep_Tool::IsGeometric (aFace) && !BRep_Tool::Triangulation (aFace, aLocation).IsNull()) {
            ++aCount;
        }
    }
    return aCount;
}

} // namespace BRepTest

#endif
