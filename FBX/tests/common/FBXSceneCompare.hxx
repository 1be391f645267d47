/*
 * Walks two scenes side by side and reports the first place where they differ as one line of text.
 * The scene-wide data is compared first, then the objects in pairs by their index, each by its
 * common part and then by what its kind adds. All steps share one string: while it is empty the
 * scenes are equal so far, and once it is filled the later comparisons leave it alone. Links
 * between objects are compared by id and not followed, so the order of objects and their ids count
 * as content. Loops that index into both sides rely on the count compared before them.
 */
#ifndef _FBXSceneCompare_HeaderFile
#define _FBXSceneCompare_HeaderFile

// Field-by-field comparison of two FBX scenes, as a written and re-read
// scene must equal the one written. Numbers compare by value (a text file
// does not keep whether 1 was an integer or a double), text by bytes.

#include <FBXBase_FileTexture.hxx>
#include <FBXBase_LayeredTexture.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>

#include <sstream>
#include <string>

namespace FBXTest {

using namespace velto::internal;

// An instance serves one comparison only, since nothing clears the difference it has recorded.
class SceneCompare
{
public:
    //! Empty when equal, else the first difference.
    static std::string Difference (const FBXBase_Model& theA, const FBXBase_Model& theB)
    {
        SceneCompare aCompare;
        aCompare.Models (theA, theB);
        return aCompare.myDifference;
    }

private:
    // True only when nothing has differed before and this pair is equal. A caller that gets true
    // for two counts may therefore index both sides up to that count. T needs operator == and
    // output to a stream.
    template <typename T>
    bool Same (const T& theA, const T& theB, const std::string& theWhat)
    {
        // Keeps the first difference: a later mismatch is usually a consequence of it and must not
        // replace it.
        if (!myDifference.empty()) {
            return false;
        }
        // Equality is exact, with no tolerance for doubles. A NaN differs even from another NaN,
        // so such a pair is reported.
        if (!(theA == theB)) {
            std::ostringstream aText;
            // Child counts of 3 and 4 give a text ending in "child count: 3 / 4". Doubles print
            // with the stream's default of six significant digits, though they are compared in
            // full.
            aText << theWhat << ": " << theA << " / " << theB;
            myDifference = aText.str();
            return false;
        }
        return true;
    }

    // For data that has == but is not printed, such as whole arrays: the caller compares, and the
    // label alone is recorded. The label must not be empty, or the difference would go unnoticed.
    // The condition is worked out by the caller even when an earlier difference makes it
    // irrelevant.
    bool SameFlag (bool theCondition, const std::string& theWhat)
    {
        if (myDifference.empty() && !theCondition) {
            myDifference = theWhat;
        }
        // False after any earlier difference too, the same meaning as the result of Same.
        return myDifference.empty();
    }

    // Chooses how to compare each pair by looking at both sides: text if either is text, else an
    // array if either is one, else a number.
    void Values (const std::vector<FBXBase_Value>& theA, const std::vector<FBXBase_Value>& theB, const std::string& theWhat)
    {
        if (!Same (theA.size(), theB.size(), theWhat + " value count")) {
            return;
        }
        // Needs no early exit: after a difference the calls to Same change nothing, and the counts
        // are known to be equal here.
        for (size_t i = 0; i < theA.size(); ++i) {
            const std::string aWhat = theWhat + " value " + std::to_string (i);
            if (theA[i].IsText() || theB[i].IsText()) {
                Same (theA[i].AsString(), theB[i].AsString(), aWhat);
            } else if (theA[i].IsArray() || theB[i].IsArray()) {
                // The result is not used. The loop below tests myDifference instead, so unequal
                // sizes end it before the first element is read.
                Same (theA[i].ArraySize(), theB[i].ArraySize(), aWhat + " size");
                for (size_t k = 0; k < theA[i].ArraySize() && myDifference.empty(); ++k) {
                    Same (theA[i].DoubleAt (k), theB[i].DoubleAt (k), aWhat + " element " + std::to_string (k));
                }
            } else {
                Same (theA[i].AsDouble(), theB[i].AsDouble(), aWhat);
            }
        }
    }

    // Pairs properties by position, not by name. The same two properties in swapped order are
    // therefore reported as a name difference at the first of them.
    void Properties (const FBXBase_PropertySet& theA, const FBXBase_PropertySet& theB, const std::string& theWhat)
    {
        if (!Same (theA.Size(), theB.Size(), theWhat + " property count")) {
            return;
        }
        for (size_t i = 0; i < theA.Size(); ++i) {
            const FBXBase_Property& a = theA.At (i);
            const FBXBase_Property& b = theB.At (i);
            // The label takes the name from theA, so a renamed property is reported under its name
            // in the first scene.
            const std::string       aWhat = theWhat + " property \"" + a.Name() + "\"";
            Same (a.Name(), b.Name(), aWhat + " name");
            Same (a.Type(), b.Type(), aWhat + " type");
            Same (a.Label(), b.Label(), aWhat + " label");
            Same (a.Flags(), b.Flags(), aWhat + " flags");
            Values (a.Values(), b.Values(), aWhat);
            // Sources are compared by id alone, which keeps the comparison from running along
            // links from object to object.
            if (Same (a.Sources().size(), b.Sources().size(), aWhat + " source count")) {
                for (size_t k = 0; k < a.Sources().size(); ++k) {
                    Same (a.Sources()[k]->Id(), b.Sources()[k]->Id(), aWhat + " source");
                }
            }
        }
    }

    // Compares a record and, depth first, the records below it. The label grows into a path: for a
    // record B inside a record A, a differing first value is reported as "<label>/A record B value
    // 0".
    void Records (const FBXBase_Record& theA, const FBXBase_Record& theB, const std::string& theWhat)
    {
        Same (theA.Name(), theB.Name(), theWhat + " record name");
        Values (theA.Values(), theB.Values(), theWhat + " record " + theA.Name());
        // The recursion ends at records without children, and it does not enter children whose
        // counts differ.
        if (Same (theA.Children().size(), theB.Children().size(), theWhat + " record children")) {
            for (size_t i = 0; i < theA.Children().size(); ++i) {
                Records (theA.Children()[i], theB.Children()[i], theWhat + "/" + theA.Name());
            }
        }
    }

    // Compares what layer elements of different kinds have in common. The direct values have
    // another type in each kind, so the mesh case compares them itself after this call.
    void Element (const FBXBase_LayerElement* theA, const FBXBase_LayerElement* theB, const std::string& theWhat)
    {
        // Returns when only one side has the element, which Same has recorded, and also when
        // neither has it, which counts as equal. After this line both pointers are set.
        if (!Same (theA != nullptr, theB != nullptr, theWhat + " presence") || !theA) {
            return;
        }
        Same (static_cast<int> (theA->GetMappingMode()), static_cast<int> (theB->GetMappingMode()), theWhat + " mapping");
        Same (static_cast<int> (theA->GetReferenceMode()), static_cast<int> (theB->GetReferenceMode()), theWhat + " reference");
        Same (theA->Name(), theB->Name(), theWhat + " name");
        Same (theA->DirectCount(), theB->DirectCount(), theWhat + " direct count");
        SameFlag (theA->IndexArray() == theB->IndexArray(), theWhat + " index array");
    }

    // Compares the data common to all objects, then the data of the object's own kind.
    void Object (const FBXBase_Object& theA, const FBXBase_Object& theB)
    {
        // Built from theA, so even an id or name mismatch is reported under the first scene's
        // class, id and name.
        const std::string aWhat = std::string (theA.ClassName()) + " " + std::to_string (theA.Id()) + " \"" + theA.Name() + "\"";
        Same (static_cast<int> (theA.GetKind()), static_cast<int> (theB.GetKind()), aWhat + " kind");
        Same (theA.Id(), theB.Id(), aWhat + " id");
        Same (theA.Name(), theB.Name(), aWhat + " name");
        Same (std::string (theA.ClassName()), std::string (theB.ClassName()), aWhat + " class");
        Same (theA.SubClass(), theB.SubClass(), aWhat + " subclass");
        Same (theA.TemplateName(), theB.TemplateName(), aWhat + " template");
        Properties (theA.Properties(), theB.Properties(), aWhat);
        // Needed before the switch: the cases cast both objects to the class that goes with theA's
        // kind. If the kinds differ, that is recorded by now, and casting theB would be undefined.
        if (!myDifference.empty()) {
            return;
        }
        switch (theA.GetKind()) {
            case FBXBase_Object::NodeKind: {
                const FBXBase_Node& a = static_cast<const FBXBase_Node&> (theA);
                const FBXBase_Node& b = static_cast<const FBXBase_Node&> (theB);
                // A node without a parent takes part as -1, so a detached node differs from an
                // attached one as long as no object has that id.
                Same (a.Parent() ? a.Parent()->Id() : -1, b.Parent() ? b.Parent()->Id() : -1, aWhat + " parent");
                // Children are compared by id and in order. Their own content is not entered here;
                // it is compared when the object list reaches them.
                if (Same (a.ChildCount(), b.ChildCount(), aWhat + " child count")) {
                    for (int i = 0; i < a.ChildCount(); ++i) {
                        Same (a.Child (i)->Id(), b.Child (i)->Id(), aWhat + " child");
                    }
                }
                if (Same (a.NodeAttributeCount(), b.NodeAttributeCount(), aWhat + " attribute count")) {
                    for (int i = 0; i < a.NodeAttributeCount(); ++i) {
                        Same (a.GetNodeAttribute (i)->Id(), b.GetNodeAttribute (i)->Id(), aWhat + " attribute");
                    }
                }
                if (Same (a.GetMaterialCount(), b.GetMaterialCount(), aWhat + " material count")) {
                    for (int i = 0; i < a.GetMaterialCount(); ++i) {
                        Same (a.GetMaterial (i)->Id(), b.GetMaterial (i)->Id(), aWhat + " material");
                    }
                }
                Same (a.Shading(), b.Shading(), aWhat + " shading");
                Same (a.Culling(), b.Culling(), aWhat + " culling");
                return;
            }
            case FBXBase_Object::MeshKind: {
                const FBXBase_Mesh& a = static_cast<const FBXBase_Mesh&> (theA);
                const FBXBase_Mesh& b = static_cast<const FBXBase_Mesh&> (theB);
                // Arrays are compared whole, so the message names the array that differs but not
                // the position in it.
                SameFlag (a.ControlPointCoordinates() == b.ControlPointCoordinates(), aWhat + " control points");
                SameFlag (a.GetPolygonVertices() == b.GetPolygonVertices(), aWhat + " polygon corners");
                Same (a.GetPolygonCount(), b.GetPolygonCount(), aWhat + " polygon count");
                // The test of myDifference also covers unequal polygon counts: the loop then ends
                // before b is asked for a polygon it does not have.
                for (int p = 0; p < a.GetPolygonCount() && myDifference.empty(); ++p) {
                    Same (a.GetPolygonSize (p), b.GetPolygonSize (p), aWhat + " polygon size");
                }
                SameFlag (a.Edges() == b.Edges(), aWhat + " edges");
                Element (a.GetElementNormal(), b.GetElementNormal(), aWhat + " normals");
                // Element returns nothing, and it comes back quietly when both sides lack the
                // element, so the pointers are tested again before use.
                if (a.GetElementNormal() && b.GetElementNormal()) {
                    SameFlag (a.GetElementNormal()->DirectArray() == b.GetElementNormal()->DirectArray(), aWhat + " normal values");
                }
                Element (a.GetElementUV(), b.GetElementUV(), aWhat + " UVs");
                if (a.GetElementUV() && b.GetElementUV()) {
                    SameFlag (a.GetElementUV()->DirectArray() == b.GetElementUV()->DirectArray(), aWhat + " UV values");
                }
                Element (a.GetElementMaterial(), b.GetElementMaterial(), aWhat + " materials");
                if (a.GetElementMaterial() && b.GetElementMaterial()) {
                    // The direct array holds pointers to each scene's own materials, so comparing
                    // the arrays with == would compare addresses. Ids are compared instead.
                    // Element has already compared the direct counts, and a mismatch there keeps
                    // this loop from starting.
                    for (size_t k = 0; k < a.GetElementMaterial()->DirectCount() && myDifference.empty(); ++k) {
                        Same (a.GetElementMaterial()->DirectArray()[k]->Id(), b.GetElementMaterial()->DirectArray()[k]->Id(),
                              aWhat + " element material");
                    }
                }
                return;
            }
            case FBXBase_Object::LineKind: {
                const FBXBase_Line& a = static_cast<const FBXBase_Line&> (theA);
                const FBXBase_Line& b = static_cast<const FBXBase_Line&> (theB);
                SameFlag (a.ControlPointCoordinates() == b.ControlPointCoordinates(), aWhat + " control points");
                if (Same (a.GetIndexArraySize(), b.GetIndexArraySize(), aWhat + " index count")) {
                    for (int k = 0; k < a.GetIndexArraySize(); ++k) {
                        Same (a.GetPointIndexAt (k), b.GetPointIndexAt (k), aWhat + " index");
                        // The end marks tell where one polyline stops and the next begins, so
                        // equal indices alone do not make equal lines.
                        Same (a.IsEndPoint (k), b.IsEndPoint (k), aWhat + " end mark");
                    }
                }
                return;
            }
            case FBXBase_Object::AttributeKind: {
                const FBXBase_NodeAttribute& a = static_cast<const FBXBase_NodeAttribute&> (theA);
                const FBXBase_NodeAttribute& b = static_cast<const FBXBase_NodeAttribute&> (theB);
                Same (static_cast<int> (a.GetAttributeType()), static_cast<int> (b.GetAttributeType()), aWhat + " type");
                if (Same (a.ExtraRecords().size(), b.ExtraRecords().size(), aWhat + " extra records")) {
                    // Extra records are trees, so each pair is compared down to its leaves.
                    for (size_t k = 0; k < a.ExtraRecords().size(); ++k) {
                        Records (a.ExtraRecords()[k], b.ExtraRecords()[k], aWhat);
                    }
                }
                return;
            }
            case FBXBase_Object::MaterialKind: {
                const FBXBase_SurfaceMaterial& a = static_cast<const FBXBase_SurfaceMaterial&> (theA);
                const FBXBase_SurfaceMaterial& b = static_cast<const FBXBase_SurfaceMaterial&> (theB);
                Same (a.ShadingModelText(), b.ShadingModelText(), aWhat + " shading model");
                Same (a.MultiLayer(), b.MultiLayer(), aWhat + " multi-layer");
                return;
            }
            case FBXBase_Object::FileTextureKind: {
                const FBXBase_FileTexture& a = static_cast<const FBXBase_FileTexture&> (theA);
                const FBXBase_FileTexture& b = static_cast<const FBXBase_FileTexture&> (theB);
                Same (a.GetFileName(), b.GetFileName(), aWhat + " file");
                Same (a.GetRelativeFileName(), b.GetRelativeFileName(), aWhat + " relative file");
                Same (a.GetAlphaSource(), b.GetAlphaSource(), aWhat + " alpha source");
                return;
            }
            case FBXBase_Object::LayeredTextureKind: {
                const FBXBase_LayeredTexture& a = static_cast<const FBXBase_LayeredTexture&> (theA);
                const FBXBase_LayeredTexture& b = static_cast<const FBXBase_LayeredTexture&> (theB);
                // Blend modes and alphas are separate arrays beside the textures, so they are
                // compared apart from the layer count.
                SameFlag (a.BlendModes() == b.BlendModes(), aWhat + " blend modes");
                SameFlag (a.Alphas() == b.Alphas(), aWhat + " alphas");
                if (Same (a.GetTextureCount(), b.GetTextureCount(), aWhat + " layer count")) {
                    for (int k = 0; k < a.GetTextureCount(); ++k) {
                        Same (a.GetTexture (k)->Id(), b.GetTexture (k)->Id(), aWhat + " layer");
                    }
                }
                return;
            }
        }
    }

    // Runs from scene-wide data to single objects, so a difference in the settings or the document
    // information is the one reported even when objects differ as well.
    void Models (const FBXBase_Model& theA, const FBXBase_Model& theB)
    {
        Properties (theA.GlobalSettings().Properties(), theB.GlobalSettings().Properties(), "global settings");
        // Both scenes must have document information, as it is dereferenced here.
        const FBXBase_DocumentInfo& a = *theA.GetDocumentInfo();
        const FBXBase_DocumentInfo& b = *theB.GetDocumentInfo();
        Same (a.myTitle, b.myTitle, "title");
        Same (a.mySubject, b.mySubject, "subject");
        Same (a.myAuthor, b.myAuthor, "author");
        Same (a.myKeywords, b.myKeywords, "keywords");
        Same (a.myRevision, b.myRevision, "revision");
        Same (a.myComment, b.myComment, "comment");
        Properties (a.Properties(), b.Properties(), "scene information");
        // Goes through SameFlag, so the time stamp needs == but no output to a stream.
        SameFlag (theA.CreationTime() == theB.CreationTime(), "creation time");
        // The templates objects use (Definitions list no others).
        for (size_t i = 0; i < theA.ObjectCount(); ++i) {
            // Driven by the objects of theA. A template that several objects use is compared once
            // for each of them, with the same result. A name without a template in theA is passed
            // over, while one that theB alone lacks is a difference.
            const std::string          aName      = theA.Object (i)->TemplateName();
            const FBXBase_PropertySet* aTemplate  = theA.Template (aName);
            const FBXBase_PropertySet* anOther    = theB.Template (aName);
            if (aTemplate && SameFlag (anOther != nullptr, "template " + aName + " missing")) {
                Properties (*aTemplate, *anOther, "template " + aName);
            }
        }
        Same (theA.RootNode()->ChildCount(), theB.RootNode()->ChildCount(), "root children");
        for (int i = 0; i < theA.RootNode()->ChildCount() && myDifference.empty(); ++i) {
            Same (theA.RootNode()->Child (i)->Id(), theB.RootNode()->Child (i)->Id(), "root child");
        }
        // Without equal counts the index in the loop below could run past the objects of theB.
        if (!Same (theA.ObjectCount(), theB.ObjectCount(), "object count")) {
            return;
        }
        for (size_t i = 0; i < theA.ObjectCount() && myDifference.empty(); ++i) {
            Object (*theA.Object (i), *theB.Object (i));
        }
    }

    // Empty means equal so far. It is set at most once and is also what stops the loops that test
    // it.
    std::string myDifference;
};

} // namespace FBXTest

#endif
