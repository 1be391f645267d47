/*
 * Read runs JT_Reader from a path to a model, and two visitors then examine such a model. Dump
 * sends a Dumper through it, which builds indented text from Properties, Appearance, Placement and
 * Triangles, so that two models can be compared as strings. Census counts instead, keeping
 * distinct elements apart from the places where they occur. Volume and Area stand by themselves
 * and measure OCCT shapes.
 */
#ifndef _JTReaderTest_HeaderFile
#define _JTReaderTest_HeaderFile

// Helpers of the JT reader's tests: reading a file into a model, and a
// dump of a model that two reads must agree on (structure, names,
// placements, appearances, properties, representations and triangles as
// sets of coordinates).

#include <JTTest.hxx>

#include <JT_Reader.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Representation.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>
#include <set>
#include <sstream>
#include <string>

namespace JTReaderTest {

using namespace velto;

inline std::string Text (const Base_UTF16String& theText)
{
    // The UTF-8 text is a temporary that lives to the end of this statement, so it is copied into
    // the string at once.
    return std::string (theText.ToUTF8().Data());
}

inline std::string Number (double theValue, int theDigits = 6)
{
    char aBuffer[64];
    // The digits are significant ones: 1234567 becomes 1.23457e+06. Values below 1e-9 in size are
    // printed as 0, so rounding noise and a negative zero do not make two dumps differ.
    std::snprintf (aBuffer, sizeof (aBuffer), "%.*g", theDigits, std::abs (theValue) < 1e-9 ? 0.0 : theValue);
    return aBuffer;
}

//! The properties of a table, one "name=value" per entry, in order.
class PropertyText : public ModelData_PropertyTable::Visitor
{
public:
    // The text grows with each visited entry and is not cleared here, so each table needs a new
    // visitor.
    std::string Out;
    void operator() (const Base_UTF16String& n, int v) override { Out += Text (n) + "=" + std::to_string (v) + ";"; }
    // An int and a long with the same value give the same text, so a dump does not show which of
    // the two types was stored.
    void operator() (const Base_UTF16String& n, long v) override { Out += Text (n) + "=" + std::to_string (v) + ";"; }
    // Six digits hide the difference in precision: 0.1 prints as 0.1 from a float and from a
    // double.
    void operator() (const Base_UTF16String& n, float v) override { Out += Text (n) + "=" + Number (v) + ";"; }
    void operator() (const Base_UTF16String& n, double v) override { Out += Text (n) + "=" + Number (v) + ";"; }
    void operator() (const Base_UTF16String& n, ModelData_PropertyTable::TimeType v) override
    {
        // The raw time value gets a prefix, which keeps it apart from an integer property with the
        // same number.
        Out += Text (n) + "=time:" + std::to_string (static_cast<long long> (v.myValue)) + ";";
    }
    void operator() (const Base_UTF16String& n, const Base_UTF16String& v) override { Out += Text (n) + "=" + Text (v) + ";"; }
    void operator() (const Base_UTF16String& n, const ModelData_Point& v) override
    {
        Out += Text (n) + "=(" + Number (v.X()) + " " + Number (v.Y()) + " " + Number (v.Z()) + ");";
    }
    void operator() (const Base_UTF16String& n, const ModelData_Box& v) override
    {
        // The lowest corner comes first and the highest after it, six numbers in all.
        Out += Text (n) + "=[" + Number (v.MinCorner().X()) + " " + Number (v.MinCorner().Y()) + " " + Number (v.MinCorner().Z()) + " "
             + Number (v.MaxCorner().X()) + " " + Number (v.MaxCorner().Y()) + " " + Number (v.MaxCorner().Z()) + "];";
    }
};

inline std::string Properties (const ModelData_SceneGraphElement& theElement)
{
    const ModelData_PropertyTable aTable = theElement.Properties();
    // A missing table and one without entries both give an empty text, so they look alike in a
    // dump.
    if (aTable.IsNull()) {
        return std::string();
    }
    PropertyText aText;
    aTable.Accept (aText);
    return aText.Out;
}

inline std::string Appearance (const ModelData_Appearance& theAppearance)
{
    if (theAppearance.IsNull()) {
        return std::string();
    }
    ModelData_Material aMaterial;
    // The word stands alone when an appearance is present but yields neither a material nor a
    // colour. This differs from a null appearance, which gives no text.
    std::string        aText = "app";
    if (theAppearance.ToMaterial (aMaterial)) {
        const ModelData_Color& c = aMaterial.DiffuseColor();
        aText += " diffuse " + Number (c.R()) + " " + Number (c.G()) + " " + Number (c.B());
    }
    ModelData_Color aColor;
    // This is asked whatever the material gave, so one appearance can add both a diffuse and a
    // plain colour.
    if (theAppearance.ToColor (aColor)) {
        aText += " color " + Number (aColor.R()) + " " + Number (aColor.G()) + " " + Number (aColor.B());
    }
    return aText;
}

inline std::string Placement (const ModelData_Instance& theInstance)
{
    if (!theInstance.HasTransformation()) {
        // The word is for an instance without a transformation. One that stores an identity matrix
        // prints 1 0 0 0 0 1 0 0 0 0 1 0 instead, so a dump tells the two apart.
        return "identity";
    }
    const gp_Trsf& t = theInstance.Transformation();
    std::string    aText;
    // Three rows of four numbers, with the translation in the fourth column. Any scale is already
    // part of the first three.
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            aText += Number (t.Value (r, c)) + " ";
        }
    }
    return aText;
}

//! The triangles of a polygonal representation as a hash of the sorted
//! corners (to 1e-4), and the number of triangles.
inline std::string Triangles (const ModelData_PolyRepresentation& theRep, int& theCount)
{
    std::vector<std::array<long long, 3>> aPoints;
    // The count starts anew on each call, so a caller who wants a total has to add it up.
    theCount                               = 0;
    const ModelData_PolyShapeList& aShapes = theRep.Get();
    // The lambda has to call itself for nested lists, which is why it is held in a named
    // std::function and captures by reference.
    std::function<void (const ModelData_PolyShapeList&)> aWalk = [&] (const ModelData_PolyShapeList& theList) {
        // The null test comes before Size in the condition, so a null list is passed over without
        // being asked for its size.
        for (size_t i = 0; !theList.IsNull() && i < theList.Size(); ++i) {
            const ModelData_PolyVertexSet& aSet = theList.Element (i);
            if (aSet.IsNull()) {
                continue;
            }
            // Only indexed triangle sets are counted and hashed. Sets of another type add nothing,
            // except lists, which are walked in turn.
            if (aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                const ModelData_IndexedTriangleSet& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (aSet);
                theCount += aTriangles.NumberOfFaces();
                for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
                    for (int c = 0; c < 3; ++c) {
                        const ModelData_Point& p = aTriangles.Coordinate (f, c);
                        // Coordinates are rounded to whole steps of 1e-4: 0.12344 becomes 1234 and
                        // 0.12346 becomes 1235. Each triangle adds three points, so a corner
                        // shared by several triangles is present several times.
                        aPoints.push_back ({std::llround (p.X() * 1e4), std::llround (p.Y() * 1e4), std::llround (p.Z() * 1e4)});
                    }
                }
            } else if (aSet.TypeId() == ModelData_PolyShapeList::GetTypeId()) {
                aWalk (static_cast<const ModelData_PolyShapeList&> (static_cast<const ModelData_PolyShape&> (aSet)));
            }
        }
    };
    aWalk (aShapes);
    // The hash below depends on order, so the sort is what makes the result independent of the
    // order of sets, triangles and corners. It also drops the grouping: the hash covers the
    // corners, not which three belong together.
    std::sort (aPoints.begin(), aPoints.end());
    size_t aHash = 0;
    for (const std::array<long long, 3>& aPoint : aPoints) {
        for (long long aValue : aPoint) {
            // The product is taken before the exclusive or, and overflow of the unsigned value
            // simply wraps. The result rests on std::hash, which may differ between standard
            // libraries, so compare it within one run and do not store it as an expected value.
            // Without points it stays 0.
            aHash = aHash * 1000003u ^ std::hash<long long>() (aValue);
        }
    }
    return std::to_string (aHash);
}

//! A text of the whole model, depth first.
class Dumper : public ModelData_Model::ElementVisitor
{
public:
    std::ostringstream Out;
    // The nesting level of the current element. Each step in must be matched by a step out, or all
    // later lines would be indented wrongly.
    int                Depth          = 0;
    // The sum over all visits, so a part that is visited twice adds its triangles twice.
    int                NbTriangles    = 0;
    bool               WithTriangles  = true;

    // Two spaces per level: at depth 2 a line starts with four.
    void Line (const std::string& theText) { Out << std::string (static_cast<size_t> (2 * Depth), ' ') << theText << "\n"; }

    void operator() (const ModelData_Part& thePart) override
    {
        Line ("part " + Text (thePart.Name()) + " {" + Properties (thePart) + "} " + Appearance (thePart.Appearance()));
        ++Depth;
        // Representations are written one level below their part, hence the change of Depth around
        // this loop.
        for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const ModelData_Representation& aRep = anIt.Next();
            if (aRep.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
                int               aCount = 0;
                // The call must finish before the line is put together, because it sets aCount.
                // Within one expression the order of the two would not be certain.
                const std::string aTriangles = Triangles (static_cast<const ModelData_PolyRepresentation&> (aRep), aCount);
                NbTriangles += aCount;
                // Without triangles only the hash is left out. The count stays, so two dumps can
                // still differ in it.
                Line ("poly " + Text (aRep.Name()) + " triangles " + std::to_string (aCount) + (WithTriangles ? " " + aTriangles : ""));
            } else {
                // Whatever is not polygonal is cast to a B-rep without a test, so a further kind
                // of representation would need a branch of its own before this one. A null body
                // list is written as 0.
                const ModelData_BodyList& aBodies = static_cast<const ModelData_BRepRepresentation&> (aRep).Get();
                Line ("brep bodies " + std::to_string (aBodies.IsNull() ? 0 : aBodies.Size()));
            }
        }
        --Depth;
    }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        Line ("assembly " + Text (theAssembly.Name()) + " {" + Properties (theAssembly) + "} " + Appearance (theAssembly.Appearance()));
        ++Depth;
        // Returning true lets the visit go on to the children.
        return true;
    }
    void VisitLeave (const ModelData_Assembly&) override { --Depth; }
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        Line ("instance " + Text (theInstance.Name()) + " " + Placement (theInstance) + " {" + Properties (theInstance) + "} "
              + Appearance (theInstance.Appearance()));
        ++Depth;
        return true;
    }
    void VisitLeave (const ModelData_Instance&) override { --Depth; }
};

inline std::string Dump (const ModelData_Model& theModel, bool theWithTriangles = true, int* theTriangles = nullptr)
{
    Dumper aDumper;
    aDumper.WithTriangles = theWithTriangles;
    // The model's name is written directly, before the visit, since the visitor has no method for
    // the model itself.
    aDumper.Out << "model " << Text (theModel.Name()) << "\n";
    theModel.Accept (aDumper);
    // The total is handed out only to callers who pass a pointer for it.
    if (theTriangles) {
        *theTriangles = aDumper.NbTriangles;
    }
    return aDumper.Out.str();
}

//! The kernel's volume and area of a shape, integrated finely enough for
//! comparisons at 1e-9.
inline double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    // The last argument is the relative error asked of the integration. Without a density the mass
    // is the volume, and it is negative for a solid whose faces point inward.
    BRepGProp::VolumeProperties (theShape, aProps, 1e-12);
    return aProps.Mass();
}

inline double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    // The mass of a surface of unit density is its area, here summed over the faces.
    BRepGProp::SurfaceProperties (theShape, aProps, 1e-12);
    return aProps.Mass();
}

//! Reads a file into a new model; false when reading or transferring fails.
inline bool Read (const std::string& thePath, ModelData_Model& theModel, const std::function<void (JT_Reader&)>& theSetup = nullptr)
{
    JT_Reader aReader;
    // An empty function counts as false, so the default does nothing. The setup runs before the
    // file is read, so its settings can affect reading as well as transfer.
    if (theSetup) {
        theSetup (aReader);
    }
    // The transfer starts only when reading succeeded; after a failed read theModel is not touched
    // here.
    return aReader.ReadFile (Base_UTF16String (thePath.c_str())) && aReader.Transfer (theModel);
}

} // namespace JTReaderTest


namespace JTReaderTest {

//! What a model holds: distinct elements by kind, placed part occurrences
//! by part name, placed triangles, and the largest part's box.
struct Census : public velto::ModelData_Model::ElementVisitor
{
    // The sets hold the addresses behind the handles, so a part placed three times is one entry in
    // Parts but adds 3 to PlacedParts. The addresses mean something only while the model lives.
    std::set<const void*>      Parts, Assemblies, Instances, PlacingInstances;
    std::map<std::string, int> Placed;
    int                        PlacedParts     = 0;
    long long                  PlacedTriangles = 0;
    // The names of the elements open above the current one, outermost first. Unnamed elements add
    // an empty text, so that each VisitLeave can remove exactly one entry.
    std::vector<std::string>   Path;

    void operator() (const velto::ModelData_Part& thePart) override
    {
        Parts.insert (thePart.Impl());
        ++PlacedParts;
        // parts here are unnamed: the name of the occurrence is the nearest
        // named element above
        std::string aName = Text (thePart.Name());
        // The search goes from the innermost name outward and skips empty ones. With Asm, Bolt and
        // an unnamed instance above it, an unnamed part counts as Bolt. If nothing is named, the
        // part is counted under the empty text.
        for (auto anIt = Path.rbegin(); aName.empty() && anIt != Path.rend(); ++anIt) {
            aName = *anIt;
        }
        // A name met for the first time starts from zero in the map, so this also handles new
        // names.
        ++Placed[aName];
        for (velto::ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const velto::ModelData_Representation& aRep = anIt.Next();
            if (aRep.TypeId() == velto::ModelData_PolyRepresentation::GetTypeId()) {
                int aCount = 0;
                // Only the count is wanted here, so the returned hash is dropped.
                Triangles (static_cast<const velto::ModelData_PolyRepresentation&> (aRep), aCount);
                PlacedTriangles += aCount;
            }
        }
    }
    bool VisitEnter (const velto::ModelData_Assembly& theAssembly) override
    {
        Assemblies.insert (theAssembly.Impl());
        Path.push_back (Text (theAssembly.Name()));
        return true;
    }
    void VisitLeave (const velto::ModelData_Assembly&) override { Path.pop_back(); }
    bool VisitEnter (const velto::ModelData_Instance& theInstance) override
    {
        Instances.insert (theInstance.Impl());
        // An instance with neither a name nor a transformation appears in Instances alone.
        // PlacingInstances is therefore a subset that leaves out purely structural links.
        if (!theInstance.Name().IsEmpty() || theInstance.HasTransformation()) {
            PlacingInstances.insert (theInstance.Impl());
        }
        Path.push_back (Text (theInstance.Name()));
        return true;
    }
    void VisitLeave (const velto::ModelData_Instance&) override { Path.pop_back(); }
};

} // namespace JTReaderTest

#endif
