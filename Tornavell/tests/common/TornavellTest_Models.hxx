#ifndef _TornavellTest_Models_HeaderFile
#define _TornavellTest_Models_HeaderFile

// Models the application tests write as native files for the converter,
// and the kernel shapes they are made of.

#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace TornavellTest {

//! One triangle shared level by level: each of theLevels assemblies holds
//! theFan instances of the level below, side by side, so the model names
//! theFan^theLevels triangles while it stores one.
inline velto::ModelData_Model SharedLevels (int theLevels, int theFan = 2)
{
    const velto::ModelData_Point        aPoints[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. } };
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints, 3);
    velto::ModelData_SceneGraphElement aLevel =
        velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("leaf"));
    for (int i = 0; i < theLevels; ++i) {
        velto::ModelData_Assembly anAssembly ((velto::Base_UTF16String ("level")));
        const double              aStep = std::pow (double (theFan), double (i / 2));
        for (int k = 0; k < theFan; ++k) {
            anAssembly.AddInstance (aLevel, velto::ModelData_Transformation (
                                                velto::ModelData_Vector (i % 2 ? 0. : k * aStep, i % 2 ? k * aStep : 0., 0.)));
        }
        aLevel = anAssembly;
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aLevel);
    return aModel;
}

//! One mesh part, a grid of theColumns by theRows unit squares of two
//! triangles each in z = 0, placed thePlacements times side by side under
//! one assembly: a model that stores one mesh and names thePlacements of it.
//! The triangles share no points, as those of an STL file.
inline velto::ModelData_Model PlacedGrid (int theColumns, int theRows, int thePlacements)
{
    std::vector<velto::ModelData_Point> aPoints;
    for (int j = 0; j < theRows; ++j) {
        for (int i = 0; i < theColumns; ++i) {
            const velto::ModelData_Point aCorners[4] = { { double (i), double (j), 0. }, { i + 1., double (j), 0. }, { i + 1., j + 1., 0. },
                                                         { double (i), j + 1., 0. } };
            aPoints.insert (aPoints.end(), { aCorners[0], aCorners[1], aCorners[2], aCorners[0], aCorners[2], aCorners[3] });
        }
    }
    std::vector<int> anIndices (aPoints.size());
    for (size_t i = 0; i < anIndices.size(); ++i) {
        anIndices[i] = static_cast<int> (i);
    }
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    const velto::ModelData_Part aPart (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("grid"));
    velto::ModelData_Assembly   anAssembly ((velto::Base_UTF16String ("placements")));
    for (int k = 0; k < thePlacements; ++k) {
        anAssembly.AddInstance (aPart, velto::ModelData_Transformation (
                                           velto::ModelData_Vector ((theColumns + 1.) * (k % 100), (theRows + 1.) * (k / 100), 0.)));
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    return aModel;
}

//! Two squares side by side in z = 0 that share the edge (0,0)-(1,0) and
//! run it the same way, so that their normals point opposite ways: a shell
//! that is consistent only with one of them turned over. The first face is
//! the square in y > 0 (normal +z), the second the one in y < 0 (normal -z).
inline TopoDS_Shell TwoSquaresOneWay()
{
    BRep_Builder      aBuilder;
    const TopoDS_Edge aShared = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.));
    const auto        aSquare = [&] (double theY, const gp_Dir& theNormal) {
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        aBuilder.Add (aWire, aShared);
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (gp_Pnt (1., 0., 0.), gp_Pnt (1., theY, 0.)).Edge());
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (gp_Pnt (1., theY, 0.), gp_Pnt (0., theY, 0.)).Edge());
        aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (gp_Pnt (0., theY, 0.), gp_Pnt (0., 0., 0.)).Edge());
        return BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 0.), theNormal), aWire).Face();
    };
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, aSquare (1., gp_Dir (0., 0., 1.)));
    aBuilder.Add (aShell, aSquare (-1., gp_Dir (0., 0., -1.)));
    return aShell;
}

//! A Moebius band of 24 planar triangles that share their edges (a ring
//! of 12 steps with a half twist): no turning of its faces makes them run
//! every shared edge opposite ways.
inline TopoDS_Shell MoebiusBand()
{
    const int              aNbSteps = 12;
    std::vector<gp_Pnt>    aPoints;
    for (int i = 0; i < aNbSteps; ++i) {
        const double anAngle = 2. * M_PI * i / aNbSteps;
        for (const double aWidth : { -0.5, 0.5 }) {
            const double aRadius = 3. + aWidth * std::cos (anAngle / 2.);
            aPoints.emplace_back (aRadius * std::cos (anAngle), aRadius * std::sin (anAngle), aWidth * std::sin (anAngle / 2.));
        }
    }
    std::vector<TopoDS_Vertex> aVertices;
    for (const gp_Pnt& aPoint : aPoints) {
        aVertices.push_back (BRepBuilderAPI_MakeVertex (aPoint).Vertex());
    }
    std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
    const auto anEdge = [&] (int theFrom, int theTo) {
        const auto aKey = std::make_pair (std::min (theFrom, theTo), std::max (theFrom, theTo));
        auto       anIt = anEdges.find (aKey);
        if (anIt == anEdges.end()) {
            anIt = anEdges.emplace (aKey, BRepBuilderAPI_MakeEdge (aVertices[aKey.first], aVertices[aKey.second]).Edge()).first;
        }
        return theFrom == aKey.first ? anIt->second : TopoDS::Edge (anIt->second.Reversed());
    };
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (int i = 0; i < aNbSteps; ++i) {
        const int aLow = 2 * i, aHigh = 2 * i + 1;
        // The last step joins the start with a half twist.
        const int aNextLow  = i + 1 < aNbSteps ? 2 * (i + 1) : 1;
        const int aNextHigh = i + 1 < aNbSteps ? 2 * (i + 1) + 1 : 0;
        for (const std::array<int, 3>& aCorners : { std::array<int, 3> { aLow, aNextLow, aHigh }, std::array<int, 3> { aHigh, aNextLow, aNextHigh } }) {
            BRepBuilderAPI_MakeWire aWire;
            for (int k = 0; k < 3; ++k) {
                aWire.Add (anEdge (aCorners[static_cast<size_t> (k)], aCorners[static_cast<size_t> ((k + 1) % 3)]));
            }
            aBuilder.Add (aShell, BRepBuilderAPI_MakeFace (aWire.Wire(), true).Face());
        }
    }
    return aShell;
}

} // namespace TornavellTest

#endif
