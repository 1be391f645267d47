#ifndef _BRepWriters_Shapes_HeaderFile
#define _BRepWriters_Shapes_HeaderFile

// What the kernel's own readers make of a B-rep file, and the figures the
// writer tests compare: solids, faces, closed shells, volume, area, box.

#include <Base_UTF16String.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace BRepWriters {

//! Writes theShape as the one part of a native file, which keeps a face
//! whose loops are faulty as it is, for the writers to meet: read from a
//! .brep file, such a face is healed first.
inline bool WriteNative (const TopoDS_Shape& theShape, const QString& thePath)
{
    velto::ModelData_Model aModel;
    return !velto::internal::ModelAlgo_SceneGraphConverter::AddShape (theShape, aModel, false).IsNull()
        && aModel.Save (velto::Base_UTF16String (thePath.toUtf8().constData()), velto::ModelData_Model::XML);
}

//! The shape the kernel reads from a STEP, IGES or .brep file; null when it
//! reads nothing.
inline TopoDS_Shape ReadWithKernel (const QString& thePath)
{
    const std::string aPath   = thePath.toLocal8Bit().toStdString();
    const QString     aSuffix = QFileInfo (thePath).suffix().toLower();
    TopoDS_Shape      aShape;
    if (aSuffix == QStringLiteral ("step") || aSuffix == QStringLiteral ("stp")) {
        STEPControl_Reader aReader;
        if (aReader.ReadFile (aPath.c_str()) == IFSelect_RetDone && aReader.TransferRoots() > 0) {
            aShape = aReader.OneShape();
        }
    } else if (aSuffix == QStringLiteral ("igs") || aSuffix == QStringLiteral ("iges")) {
        IGESControl_Reader aReader;
        if (aReader.ReadFile (aPath.c_str()) == IFSelect_RetDone && aReader.TransferRoots() > 0) {
            aShape = aReader.OneShape();
        }
    } else if (aSuffix == QStringLiteral ("brep")) {
        BRep_Builder aBuilder;
        if (!BRepTools::Read (aShape, aPath.c_str(), aBuilder)) {
            aShape.Nullify();
        }
    }
    return aShape;
}

struct Figures
{
    int                 mySolids       = 0;
    int                 myFaces        = 0;
    int                 myEdges        = 0; //!< distinct edges, degenerated ones too
    int                 myClosedShells = 0;
    int                 myOpenShells   = 0;
    int                 myLooseFaces   = 0; //!< in no shell
    int                 mySheets       = 0; //!< connected pieces (by shared edges) of the faces in no solid
    int                 myFreeEdges    = 0; //!< edges of one face, degenerated ones aside
    double              myVolume       = 0.; //!< signed sum over solids
    double              myArea         = 0.;
    std::vector<double> myVolumes; //!< of each solid, increasing
    Bnd_Box             myBox;     //!< tight, from the geometry

    double Diagonal() const { return myBox.IsVoid() ? 0. : std::sqrt (myBox.SquareExtent()); }

    std::string Text() const
    {
        std::ostringstream aStream;
        aStream.precision (10);
        aStream << mySolids << " solids, " << myFaces << " faces, " << myEdges << " edges (" << myFreeEdges << " free), " << myClosedShells
                << " closed / " << myOpenShells << " open shells, " << myLooseFaces << " loose faces, " << mySheets << " sheets, volume "
                << myVolume << ", area " << myArea;
        return aStream.str();
    }
};

//! The relative precision of the adaptive integration: the fixed Gauss
//! rule differs by 1e-5 between a sphere and the same sphere as NURBS.
const double THE_BRepWriters_Precision = 1e-9;

//! The tight box is the dearest figure (half the time on a B-spline-rich
//! solid): tests that compare no boxes leave it void.
enum class Box { Tight, None };

//! The edges of theShape that bound one face only, degenerated ones aside.
inline int FreeEdges (const TopoDS_Shape& theShape)
{
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    int aFree = 0;
    for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
        TopTools_MapOfShape aFaces;
        for (const TopoDS_Shape& aFace : aFacesOfEdges (i)) {
            aFaces.Add (aFace);
        }
        aFree += aFaces.Extent() == 1 && !BRep_Tool::Degenerated (TopoDS::Edge (aFacesOfEdges.FindKey (i))) ? 1 : 0;
    }
    return aFree;
}

//! The connected pieces of the faces of theShape in no solid, joined where
//! they share an edge: a sheet of faces sharing their edges is one piece
//! however a format groups its faces into shells, and one split along an
//! edge written twice is two.
inline int Sheets (const TopoDS_Shape& theShape)
{
    TopTools_MapOfShape aClosed;
    for (TopExp_Explorer anIt (theShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        for (TopExp_Explorer aFaces (anIt.Current(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            aClosed.Add (aFaces.Current());
        }
    }
    TopTools_IndexedMapOfShape aFaces;
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        if (!aClosed.Contains (anIt.Current())) {
            aFaces.Add (anIt.Current());
        }
    }
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        TopExp::MapShapesAndAncestors (aFaces (i), TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    }
    std::vector<bool> isReached (static_cast<size_t> (aFaces.Extent()) + 1, false);
    int               aPieces = 0;
    for (int aSeed = 1; aSeed <= aFaces.Extent(); ++aSeed) {
        if (isReached[static_cast<size_t> (aSeed)]) {
            continue;
        }
        ++aPieces;
        isReached[static_cast<size_t> (aSeed)] = true;
        std::vector<int> aQueue (1, aSeed);
        for (size_t aNext = 0; aNext < aQueue.size(); ++aNext) {
            for (TopExp_Explorer anEdges (aFaces (aQueue[aNext]), TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
                if (BRep_Tool::Degenerated (TopoDS::Edge (anEdges.Current()))) {
                    continue;
                }
                for (const TopoDS_Shape& anOther : aFacesOfEdges.FindFromKey (anEdges.Current())) {
                    const int anIndex = aFaces.FindIndex (anOther);
                    if (anIndex > 0 && !isReached[static_cast<size_t> (anIndex)]) {
                        isReached[static_cast<size_t> (anIndex)] = true;
                        aQueue.push_back (anIndex);
                    }
                }
            }
        }
    }
    return aPieces;
}

inline Figures Measure (const TopoDS_Shape& theShape, Box theBox = Box::Tight)
{
    Figures aFigures;
    if (theShape.IsNull()) {
        return aFigures;
    }
    for (TopExp_Explorer anIt (theShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anIt.Current(), aProps, THE_BRepWriters_Precision);
        ++aFigures.mySolids;
        aFigures.myVolume += aProps.Mass();
        aFigures.myVolumes.push_back (std::abs (aProps.Mass()));
    }
    std::sort (aFigures.myVolumes.begin(), aFigures.myVolumes.end());
    for (TopExp_Explorer anIt (theShape, TopAbs_SHELL); anIt.More(); anIt.Next()) {
        ++(BRep_Tool::IsClosed (anIt.Current()) ? aFigures.myClosedShells : aFigures.myOpenShells);
    }
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE, TopAbs_SHELL); anIt.More(); anIt.Next()) {
        ++aFigures.myLooseFaces;
    }
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (anIt.Current(), aProps, THE_BRepWriters_Precision);
        ++aFigures.myFaces;
        aFigures.myArea += aProps.Mass();
    }
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    aFigures.myEdges = anEdges.Extent();
    aFigures.myFreeEdges = FreeEdges (theShape);
    aFigures.mySheets    = Sheets (theShape);
    if (theBox == Box::Tight) {
        BRepBndLib::AddOptimal (theShape, aFigures.myBox, false, false);
    }
    return aFigures;
}

//! Relative difference, against the larger magnitude (1 when both are 0 is not needed).
inline double Relative (double theValue, double theReference)
{
    const double aScale = std::max (std::abs (theValue), std::abs (theReference));
    return aScale == 0. ? 0. : std::abs (theValue - theReference) / aScale;
}

//! The largest distance between matching corners of two boxes, relative to
//! the reference's diagonal.
inline double BoxDeviation (const Bnd_Box& theBox, const Bnd_Box& theReference)
{
    if (theBox.IsVoid() || theReference.IsVoid()) {
        return theBox.IsVoid() == theReference.IsVoid() ? 0. : 1.;
    }
    const double aDiagonal = std::sqrt (theReference.SquareExtent());
    const double aMin      = theBox.CornerMin().Distance (theReference.CornerMin());
    const double aMax      = theBox.CornerMax().Distance (theReference.CornerMax());
    return aDiagonal == 0. ? std::max (aMin, aMax) : std::max (aMin, aMax) / aDiagonal;
}

} // namespace BRepWriters

#endif
