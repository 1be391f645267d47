/*
 * Reads a 3dm file with Rhino_Reader and flattens the resulting model into plain lists that tests
 * can compare. Read loads the file, transfers it into a model, then sends two visitors over that
 * model, one gathering parts and the other layer names. Both visitors write straight into the
 * vectors of the Summary being returned.
 */
#ifndef _RhinoTestSummary_HeaderFile
#define _RhinoTestSummary_HeaderFile

// What the 3dm reader tests look at in a model read from a file: its parts
// with their names, B-rep shapes, polygon counts and appearances.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <Rhino_Reader.hxx>

#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

namespace RhinoTest {

struct PartSummary
{
    std::string           Name;
    TopoDS_Shape          Shape;
    // Sums over all the polygon shapes of the part: two triangle sets of 2 and 3 faces give 5
    // Triangles. Points counts the vertices of shapes that are not indexed triangle sets.
    int                   Triangles = 0, Vertices = 0, Points = 0;
    bool                  HasUVs = false, HasColors = false; //!< of a triangle set
    velto::ModelData_Part Part;
};

struct Summary
{
    // Kept apart so that a test can tell a file that failed to load from one that loaded but
    // failed to transfer.
    bool                     IsRead = false, IsTransferred = false;
    velto::ModelData_Model   Model;
    std::vector<PartSummary> Parts;
    std::vector<std::string> Layers;
};

// Appends one summary per visited part. It borrows the vector, which must outlive the visitor.
class PartCollector : public velto::ModelData_Model::VoidElementVisitor
{
public:
    explicit PartCollector (std::vector<PartSummary>& theParts) : myParts (theParts) {}

    void operator() (const velto::ModelData_Part& thePart) override
    {
        PartSummary aPart;
        aPart.Part = thePart;
        aPart.Name = thePart.Name().ToUTF8().Data();
        const velto::ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
        if (!aBRep.IsNull()) {
            const velto::ModelData_BodyList& aBodies = aBRep.Get();
            // Without a B-rep, or with an empty body list, Shape stays a null TopoDS_Shape, so
            // callers should test IsNull before measuring it.
            if (aBodies.Size() > 0) {
                aPart.Shape = aBodies.ToOCC();
            }
        }
        velto::ModelData_Part::RepresentationIterator aReps (thePart);
        while (aReps.HasNext()) {
            const velto::ModelData_Representation& aRep = aReps.Next();
            // The type check is what makes the static_cast below valid; other representations are
            // passed over.
            if (aRep.TypeId() != velto::ModelData_PolyRepresentation::GetTypeId()) {
                continue;
            }
            const velto::ModelData_PolyShapeList& aList = static_cast<const velto::ModelData_PolyRepresentation&> (aRep).Get();
            for (size_t i = 0; i < aList.Size(); ++i) {
                const velto::ModelData_PolyVertexSet& aSet = aList.Element (i);
                if (aSet.TypeId() == velto::ModelData_IndexedTriangleSet::GetTypeId()) {
                    const auto& aTriangles = static_cast<const velto::ModelData_IndexedTriangleSet&> (aSet);
                    aPart.Triangles += aTriangles.NumberOfFaces();
                    aPart.Vertices += aTriangles.NumberOfVertices();
                    // One set with UV coordinates or colours is enough to set the flag for the
                    // whole part, and later sets cannot clear it.
                    aPart.HasUVs    = aPart.HasUVs || aTriangles.HasUVCoordinates();
                    aPart.HasColors = aPart.HasColors || aTriangles.HasColors();
                } else {
                    aPart.Points += aSet.NumberOfVertices();
                }
            }
        }
        myParts.push_back (aPart);
    }

private:
    std::vector<PartSummary>& myParts;
};

// Borrows its vector as PartCollector does and adds names in visiting order.
class LayerCollector : public velto::ModelData_Model::LayerVisitor
{
public:
    explicit LayerCollector (std::vector<std::string>& theNames) : myNames (theNames) {}
    void operator() (const velto::ModelData_Layer& theLayer) override { myNames.push_back (theLayer.Name().ToUTF8().Data()); }

private:
    std::vector<std::string>& myNames;
};

// A null theParameters leaves the reader's defaults in place. If the file cannot be read, the
// summary comes back with both flags false and empty lists.
inline Summary Read (const std::string& thePath, const velto::Rhino_ReaderParameters* theParameters = nullptr)
{
    Summary            aSummary;
    velto::Rhino_Reader aReader;
    if (theParameters) {
        aReader.Parameters() = *theParameters;
    }
    aSummary.IsRead = aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()));
    if (!aSummary.IsRead) {
        return aSummary;
    }
    aSummary.Model         = velto::ModelData_Model (velto::Base_UTF16String());
    // The visitors run even when Transfer returns false, so filled lists alone do not prove
    // success; check IsTransferred as well.
    aSummary.IsTransferred = aReader.Transfer (aSummary.Model);
    PartCollector aParts (aSummary.Parts);
    aSummary.Model.Accept (aParts);
    LayerCollector aLayers (aSummary.Layers);
    aSummary.Model.Accept (aLayers);
    return aSummary;
}

} // namespace RhinoTest

#endif
