// What the kit's DXF reader makes of a drawing, for bench/corpus_check.py:
// the converter reads no DXF, so the check reads each drawing through
// DXF_Reader here and measures the model it gives, through the model's
// public interface alone (whatever reads the drawing inside the library).
//
//   bench_DXF_ModelFigures <file.dxf>
//
// prints one JSON line:
//   {"read":true, "parts":n, "triangles":n, "degenerate":n, "area":a,
//    "polylines":n, "segments":n, "length":l, "points":n,
//    "bodies":n, "solids":n, "faces":n, "brep_area":a,
//    "box":[xmin,ymin,zmin,xmax,ymax,zmax], "layers":[names]}
// or {"read":false}, in millimetres, every part where the model places it.
// The reader's warnings and errors go to the error output, as the
// converter shows them. The exit code is 0 when the drawing was read, 1
// when the reader refused it, 2 on a wrong command line.

#include <Base_Logger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerStreamAppender.hxx>
#include <Base_UTF16String.hxx>
#include <DXF_Reader.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velto;

// Turns one drawing into a line of JSON totals in three stages: main reads the file into a model,
// visitors walk that model, and the totals are written out. Walker tracks the placement that
// applies at the current depth and hands it over with each part to Figures, which picks the
// measurement by the kind of geometry and adds to its running sums and a shared bounding box. A
// second, separate walk gathers the layer names. The totals are complete only after the first walk
// has returned, and they are never reset, so a Figures object serves one drawing.
std::string Number (const double theValue)
{
    char aBuffer[32];
    // Seventeen significant digits let a reader get back the exact double: 0.1 is written as
    // 0.10000000000000001. The longest finite result takes 24 characters, so the buffer has room
    // to spare.
    std::snprintf (aBuffer, sizeof (aBuffer), "%.17g", theValue);
    return aBuffer;
}

// Wraps the text in quotes and escapes what JSON forbids inside a string: the quote, the backslash
// and control characters.
std::string Quote (const std::string& theText)
{
    std::string aResult = "\"";
    for (const char aChar : theText) {
        if (aChar == '"' || aChar == '\\') {
            aResult += '\\';
            aResult += aChar;
        } else if (static_cast<unsigned char> (aChar) < 0x20) {
            char aBuffer[8];
            std::snprintf (aBuffer, sizeof (aBuffer), "\\u%04x", aChar);
            aResult += aBuffer;
        } else {
            aResult += aChar;
        }
    }
    return aResult + "\"";
}

// Running totals for a whole drawing. Each Add overload takes geometry in the part's own
// coordinates with the placement to apply, and adds to the fields without clearing them.
struct Figures
{
    size_t  Parts = 0, Triangles = 0, Degenerate = 0, PolyLines = 0, Segments = 0, Points = 0;
    size_t  Bodies = 0, Solids = 0, Faces = 0;
    double  Area = 0., Length = 0., BRepArea = 0.;
    Bnd_Box Box;

    // Returns the point in model coordinates and, as a side effect, widens Box by it. The mesh,
    // polyline and point overloads reach Box through this call alone.
    gp_Pnt Placed (const ModelData_Point& thePoint, const gp_Trsf& thePlacement)
    {
        const gp_Pnt aPoint = gp_Pnt (thePoint.X(), thePoint.Y(), thePoint.Z()).Transformed (thePlacement);
        Box.Add (aPoint);
        return aPoint;
    }

    void Add (const ModelData_IndexedTriangleSet& theSet, const gp_Trsf& thePlacement)
    {
        for (int f = 0; f < theSet.NumberOfFaces(); ++f) {
            const gp_Pnt aA = Placed (theSet.Coordinate (f, 0), thePlacement);
            const gp_Pnt aB = Placed (theSet.Coordinate (f, 1), thePlacement);
            const gp_Pnt aC = Placed (theSet.Coordinate (f, 2), thePlacement);
            // Half the length of the cross product of two edges, taken after placement so that a
            // scale in the placement counts. Corners (0,0,0), (3,0,0) and (0,4,0) give a cross
            // product of length 12 and an area of 6.
            const double anArea = 0.5 * gp_Vec (aA, aB).Crossed (gp_Vec (aA, aC)).Magnitude();
            Area += anArea;
            ++Triangles;
            // Only an area of exactly zero counts, with no tolerance: a very thin sliver is an
            // ordinary triangle. Degenerate triangles are also included in Triangles and their
            // corners in Box.
            Degenerate += anArea == 0. ? 1 : 0;
        }
    }

    void Add (const ModelData_PolyLineSet& theSet, const gp_Trsf& thePlacement)
    {
        for (int i = 0; i < theSet.NumberOfPolyLines(); ++i) {
            ++PolyLines;
            gp_Pnt aPrevious;
            for (int j = 0; j < theSet.NumberOfVertices (i); ++j) {
                const gp_Pnt aPoint = Placed (theSet.Coordinate (i, j), thePlacement);
                // The first vertex has no predecessor, so n vertices give n - 1 segments. A
                // polyline of a single vertex still counts in PolyLines but adds no length, and a
                // closing segment is counted only if the set repeats the first vertex at the end.
                if (j > 0) {
                    Length += aPrevious.Distance (aPoint);
                    ++Segments;
                }
                aPrevious = aPoint;
            }
        }
    }

    void Add (const ModelData_PolyPointSet& theSet, const gp_Trsf& thePlacement)
    {
        for (int i = 0; i < theSet.NumberOfVertices(); ++i) {
            // The result is dropped on purpose; the call is there to widen Box.
            Placed (theSet.Coordinate (i), thePlacement);
            ++Points;
        }
    }

    void Add (const ModelData_BRepRepresentation& theRep, const gp_Trsf& thePlacement)
    {
        const ModelData_BodyList& aBodies = theRep.Get();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            const TopoDS_Shape aShape = static_cast<const TopoDS_Shape&> (aBodies.Element (i)).Moved (TopLoc_Location (thePlacement));
            ++Bodies;
            // The explorer visits a sub-shape once per place it is used, so a face shared by two
            // solids of a body counts twice in the loop below. A body of loose faces adds to Faces
            // but not to Solids.
            for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
                ++Solids;
            }
            for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
                ++Faces;
            }
            // Fresh for each body, because SurfaceProperties adds to what the object already
            // holds; a shared one would count earlier bodies again. Mass() is the area here.
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (aShape, aProps);
            BRepArea += aProps.Mass();
            // The two flags leave out the triangulation and the shape tolerances, so the box
            // follows the exact geometry.
            BRepBndLib::AddOptimal (aShape, Box, false, false);
        }
    }

    void Add (const ModelData_Part& thePart, const gp_Trsf& thePlacement)
    {
        // Counted before any geometry is looked at, so a part without a representation still shows
        // up in Parts.
        ++Parts;
        // A part with a B-rep is measured by it: a polygonal representation
        // beside it is the same shape meshed.
        const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
        if (!aBRep.IsNull()) {
            Add (aBRep, thePlacement);
            return;
        }
        const ModelData_PolyRepresentation aPoly = thePart.PolyRepresentation (ModelData_RM_Any);
        if (aPoly.IsNull()) {
            return;
        }
        const ModelData_PolyShapeList& aSets = aPoly.Get();
        for (size_t i = 0; i < aSets.Size(); ++i) {
            const ModelData_PolyVertexSet& aSet = aSets.Element (i);
            // The exact type is compared before each cast, and the cast selects the Add overload.
            // A set of any other type adds nothing to the figures.
            if (aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                Add (static_cast<const ModelData_IndexedTriangleSet&> (aSet), thePlacement);
            } else if (aSet.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
                Add (static_cast<const ModelData_PolyLineSet&> (aSet), thePlacement);
            } else if (aSet.TypeId() == ModelData_PolyPointSet::GetTypeId()) {
                Add (static_cast<const ModelData_PolyPointSet&> (aSet), thePlacement);
            }
        }
    }
};

//! Every part where the model places it.
class Walker : public ModelData_Model::ElementVisitor
{
public:
    explicit Walker (Figures& theFigures) : myFigures (theFigures) {}

    void operator() (const ModelData_Part& thePart) override { myFigures.Add (thePart, myPlacements.back()); }
    bool VisitEnter (const ModelData_Assembly&) override { return true; }
    void VisitLeave (const ModelData_Assembly&) override {}
    // Pushes the accumulated placement, parent first, so the instance's own transformation acts on
    // a point before its parents' do. With a parent turning 90 degrees about Z and a child moving
    // by (1,0,0), the origin lands at (0,1,0). An instance without a transformation repeats the
    // top entry, since VisitLeave pops one entry regardless.
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        // Transformation() of an instance without one would give it one.
        myPlacements.push_back (theInstance.HasTransformation()
                                    ? myPlacements.back().Multiplied (static_cast<const gp_Trsf&> (theInstance.Transformation()))
                                    : myPlacements.back());
        return true;
    }
    void VisitLeave (const ModelData_Instance&) override { myPlacements.pop_back(); }

private:
    Figures&             myFigures;
    // Starts with the identity, so that back() is valid for a part that sits under no instance.
    std::vector<gp_Trsf> myPlacements { gp_Trsf() };
};

class LayerNames : public ModelData_Model::LayerVisitor
{
public:
    // The name is copied into a std::string while the temporary UTF-8 text still exists. Names
    // stay in visiting order, and duplicates are kept.
    void operator() (const ModelData_Layer& theLayer) override { myNames.push_back (theLayer.Name().ToUTF8().Data()); }

    std::vector<std::string> myNames;
};

} // namespace

int main (int theArgc, char** theArgv)
{
    if (theArgc != 2) {
        std::cerr << "usage: " << theArgv[0] << " <file.dxf>" << std::endl;
        return 2;
    }
    // Set up before the reader runs so that its messages are caught, and sent to the error stream
    // so that standard output carries only the JSON line. The sentry is declared after the
    // appender and so is destroyed before it.
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    aLogger.SetLevel (Base_Logger::WARNING);
    Base_LoggerStreamAppender  anAppender (std::cerr);
    Base_LoggerAppender::Sentry aSentry (aLogger, anAppender);
    DXF_Reader     aReader;
    ModelData_Model aModel;
    // Transfer runs only if ReadFile succeeded; a failure of either gives the same output and exit
    // code.
    if (!aReader.ReadFile (Base_UTF16String (theArgv[1])) || !aReader.Transfer (aModel)) {
        std::printf ("{\"read\":false}\n");
        return 1;
    }
    Figures aFigures;
    Walker  aWalker (aFigures);
    aModel.Accept (aWalker);
    LayerNames aLayers;
    aModel.Accept (aLayers);
    std::ostringstream aLine;
    aLine << "{\"read\":true,\"parts\":" << aFigures.Parts << ",\"triangles\":" << aFigures.Triangles
          << ",\"degenerate\":" << aFigures.Degenerate << ",\"area\":" << Number (aFigures.Area)
          << ",\"polylines\":" << aFigures.PolyLines << ",\"segments\":" << aFigures.Segments
          << ",\"length\":" << Number (aFigures.Length) << ",\"points\":" << aFigures.Points
          << ",\"bodies\":" << aFigures.Bodies << ",\"solids\":" << aFigures.Solids << ",\"faces\":" << aFigures.Faces
          << ",\"brep_area\":" << Number (aFigures.BRepArea) << ",\"box\":[";
    // Get() raises an exception on a void box, so a drawing without measurable geometry gets an
    // empty array.
    if (!aFigures.Box.IsVoid()) {
        double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
        aFigures.Box.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
        aLine << Number (aXmin) << "," << Number (aYmin) << "," << Number (aZmin) << "," << Number (aXmax) << ","
              << Number (aYmax) << "," << Number (aZmax);
    }
    aLine << "],\"layers\":[";
    for (size_t i = 0; i < aLayers.myNames.size(); ++i) {
        aLine << (i > 0 ? "," : "") << Quote (aLayers.myNames[i]);
    }
    aLine << "]}";
    // Printed through %s because a layer name may contain a percent sign, which would be taken for
    // a conversion if the line were the format.
    std::printf ("%s\n", aLine.str().c_str());
    return 0;
}
