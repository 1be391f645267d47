/*
 * The constructor makes a model with one LSG segment and a root partition, and the methods then
 * grow the graph from there. Nodes and attributes are entered in one list of LSG and property
 * atoms in another, all numbered by one counter. Nodes refer to children and attributes by element
 * references, whereas properties go through a table keyed by object id, which Pair fills with a
 * key atom and a value atom. Text, Integer and Segment make the value atom and end in Pair;
 * Tetrahedron combines Node and Segment. Write saves the model as it stands, so it belongs after
 * the building calls.
 */
#ifndef _JTFixtureBuilder_HeaderFile
#define _JTFixtureBuilder_HeaderFile

// Builds JT models in memory node by node, for the reader's tests: nodes
// with their children, names, properties, units, placements, materials,
// and late-loaded segments (tri-strip LODs of a tetrahedron, meta data,
// PMI tables, B-reps). A model of writable elements is written through the
// element writers into a file of the test's folder.

#include <JTTest.hxx>

#include <JT/tests/JTCodec/JTCodec_MeshFixture.hxx>

#include <JTBase_Tools.hxx>
#include <JTDS_JTBRepSegment.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTDS_PMIDataSegment.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTDS_WireframeSegment.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTE_FloatingPointPropertyAtomElement.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_IntegerPropertyAtomElement.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_LinestyleAttributeElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>
#include <JTCodec_MeshEncoder.hxx>

#include <array>

namespace JTTest {

// One builder stands for one model. The methods do not look for repeated calls: naming a node
// twice leaves two name properties in its list.
class Builder
{
public:
    typedef velto::internal::JTBase_Element Element;

    explicit Builder (int theVersion = 905, const std::string& theFileName = "fixture.jt") : myNextId (1)
    {
        using namespace velto::internal;
        Model = std::make_shared<JTBase_Model>();
        Model->Header()->SetDefaults (theVersion);
        const JTBase_GUID anId = JTBase_Tools::GenerateGUID();
        // The header and the segment must carry the same id, because this is how the header names
        // the segment that holds the graph.
        Model->Header()->LSGSegmentId = anId;
        LSG                         = new JTDS_LSG (anId, Model);
        Model->AppendDataSegment (LSG);
        // LSG must exist by now, since Node enters the new element in it. A null parent matches
        // neither cast in Node, so the root gets id 1 and no parent.
        Root = Node<JTE_PartitionNodeElement> (nullptr);
        Root->FileName = TCollection_ExtendedString (theFileName.c_str());
    }

    //! A new node below theParent (a group's child or an instance's child).
    template <typename T>
    opencascade::handle<T> Node (const opencascade::handle<Element>& theParent)
    {
        // Ids are handed out in the order of the calls, so changing the order of building calls in
        // a test changes the ids in its file.
        opencascade::handle<T> aNode = new T (myNextId++);
        LSG->GraphElements.push_back (aNode);
        LSG->InsertElement (aNode.get());
        // A group collects children in the order of the calls. An instance has a single child, so
        // a second node below it replaces the reference, while the first node stays in
        // GraphElements. With a parent of another kind the node is entered but linked to nothing,
        // without an error.
        if (velto::internal::JTE_GroupNodeElement* aGroup = dynamic_cast<velto::internal::JTE_GroupNodeElement*> (theParent.get())) {
            aGroup->Children.push_back (velto::internal::JTBase_ElementRef (aNode));
        } else if (velto::internal::JTE_InstanceNodeElement* anInstance = dynamic_cast<velto::internal::JTE_InstanceNodeElement*> (theParent.get())) {
            anInstance->Child = velto::internal::JTBase_ElementRef (aNode);
        }
        return aNode;
    }

    //! Makes theNode a child of theParent as well (a shared node).
    void Share (const opencascade::handle<Element>& theParent, const opencascade::handle<Element>& theNode)
    {
        // Only a reference is added: no new id and no second entry in GraphElements. Both parents
        // therefore lead to the same object. For an instance this replaces the child it had.
        if (velto::internal::JTE_GroupNodeElement* aGroup = dynamic_cast<velto::internal::JTE_GroupNodeElement*> (theParent.get())) {
            aGroup->Children.push_back (velto::internal::JTBase_ElementRef (theNode));
        } else if (velto::internal::JTE_InstanceNodeElement* anInstance = dynamic_cast<velto::internal::JTE_InstanceNodeElement*> (theParent.get())) {
            anInstance->Child = velto::internal::JTBase_ElementRef (theNode);
        }
    }

    template <typename T>
    opencascade::handle<T> Atom()
    {
        // Atoms take their ids from the same counter as nodes, so an id names one object across
        // both lists.
        opencascade::handle<T> anAtom = new T (myNextId++);
        LSG->PropertyAtoms.push_back (anAtom);
        LSG->InsertElement (anAtom.get());
        return anAtom;
    }

    void Pair (const opencascade::handle<Element>& theNode, const std::string& theKey, const opencascade::handle<Element>& theValue)
    {
        // Each pair gets a key atom of its own, even when the same key text was used before.
        opencascade::handle<velto::internal::JTE_StringPropertyAtomElement> aKey = Atom<velto::internal::JTE_StringPropertyAtomElement>();
        // Standard_True has the bytes read as UTF-8, so keys and values outside ASCII keep their
        // characters.
        aKey->Value = TCollection_ExtendedString (theKey.c_str(), Standard_True);
        // The first property of a node creates its list and later ones extend it, so the pairs
        // stay in the order of the calls.
        velto::internal::JTDS_LSG::PairList& aList = LSG->PropertyTable.HasProperties (theNode->ObjectId())
                                                       ? LSG->PropertyTable.Properties (theNode->ObjectId())
                                                       : LSG->PropertyTable.Append (theNode->ObjectId());
        // The table keeps ids, not handles, so theValue must be an atom already entered in this
        // LSG, as Atom does.
        aList.emplace_back (aKey->ObjectId(), theValue->ObjectId());
    }

    void Text (const opencascade::handle<Element>& theNode, const std::string& theKey, const std::string& theValue)
    {
        // The value atom is made before the key atom and gets the lower id. In a new builder,
        // naming the root gives value 2 and key 3.
        opencascade::handle<velto::internal::JTE_StringPropertyAtomElement> aValue = Atom<velto::internal::JTE_StringPropertyAtomElement>();
        aValue->Value = TCollection_ExtendedString (theValue.c_str(), Standard_True);
        Pair (theNode, theKey, aValue);
    }

    void Integer (const opencascade::handle<Element>& theNode, const std::string& theKey, int theValue)
    {
        opencascade::handle<velto::internal::JTE_IntegerPropertyAtomElement> aValue = Atom<velto::internal::JTE_IntegerPropertyAtomElement>();
        aValue->Value = theValue;
        Pair (theNode, theKey, aValue);
    }

    // Name and Units are ordinary text properties under fixed keys. The text is passed on
    // unchecked, so a test can also store an unknown unit.
    void Name (const opencascade::handle<Element>& theNode, const std::string& theName) { Text (theNode, "JT_PROP_NAME", theName); }
    void Units (const opencascade::handle<Element>& theNode, const std::string& theUnits) { Text (theNode, "JT_PROP_MEASUREMENT_UNITS", theUnits); }

    //! A placement in JT's row-vector form: the rotation rows and the
    //! translation, scaled by theScale.
    void Transform (const opencascade::handle<velto::internal::JTE_BaseNodeElement>& theNode,
                    const std::array<double, 3>&                                   theTranslation,
                    double                                                         theScale = 1.0,
                    const std::array<double, 9>&                                   theRotation = {1, 0, 0, 0, 1, 0, 0, 0, 1})
    {
        opencascade::handle<velto::internal::JTE_GeometricTransformAttributeElement> aTransform =
            new velto::internal::JTE_GeometricTransformAttributeElement (myNextId++);
        double m[16] = {0};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // theRotation is given row by row for column vectors, and the swapped indices
                // transpose it. A quarter turn about Z, {0,-1,0, 1,0,0, 0,0,1}, gives m[1] = 1 and
                // m[4] = -1, so the first row (0, 1, 0) is the image of the X axis.
                m[4 * r + c] = theRotation[static_cast<size_t> (3 * c + r)] * theScale;
            }
        }
        // In row-vector form the translation fills the last row. The scale does not touch it: a
        // shift of 10 with scale 2 remains 10.
        m[12] = theTranslation[0];
        m[13] = theTranslation[1];
        m[14] = theTranslation[2];
        m[15] = 1.;
        for (int k = 0; k < 16; ++k) {
            // The element holds the matrix back to front: m[15], the 1, lands in Matrix[0], and
            // the X translation m[12] in Matrix[3].
            aTransform->Matrix[15 - k] = m[k];
        }
        Attribute (theNode, aTransform);
    }

    void Material (const opencascade::handle<velto::internal::JTE_BaseNodeElement>& theNode, float theR, float theG, float theB)
    {
        opencascade::handle<velto::internal::JTE_MaterialAttributeElement> aMaterial = new velto::internal::JTE_MaterialAttributeElement (myNextId++);
        // Only the diffuse colour is set, with alpha 1; the rest of the material stays as the
        // element's constructor left it.
        aMaterial->Data.Material.DiffuseColor() = velto::ModelData_Color (theR, theG, theB, 1.f);
        Attribute (theNode, aMaterial);
    }

    void Attribute (const opencascade::handle<velto::internal::JTE_BaseNodeElement>& theNode, const opencascade::handle<Element>& theAttribute)
    {
        // An attribute is a graph element like a node, so it goes into the same list and not among
        // the atoms. The node refers to its attributes in the order of the calls. The id comes
        // from whoever made the attribute and must be unused in this LSG.
        LSG->GraphElements.push_back (theAttribute);
        LSG->InsertElement (theAttribute.get());
        theNode->Attributes.push_back (velto::internal::JTBase_ElementRef (theAttribute));
    }

    //! A late-loaded segment of theNode under theKey.
    template <typename S>
    opencascade::handle<S> Segment (const opencascade::handle<Element>& theNode, const std::string& theKey, const opencascade::handle<Element>& theElement)
    {
        opencascade::handle<S> aSegment = new S (velto::internal::JTBase_Tools::GenerateGUID());
        // A null element gives an empty segment, which the test can fill through the returned
        // handle.
        if (!theElement.IsNull()) {
            aSegment->AddElement (theElement);
        }
        Model->AppendDataSegment (aSegment);
        opencascade::handle<velto::internal::JTE_LateLoadedPropertyAtomElement> anAtom =
            Atom<velto::internal::JTE_LateLoadedPropertyAtomElement>();
        // The atom ties the node to its segment: it carries the id and type of the segment, so
        // both must be read from the segment just made.
        anAtom->SegmentId   = aSegment->SegmentId();
        anAtom->SegmentType = aSegment->TypeId();
        Pair (theNode, theKey, anAtom);
        return aSegment;
    }

    //! A tri-strip shape node of a tetrahedron with corners at theOrigin and
    //! theSize along each axis; its stored box spans the tetrahedron.
    opencascade::handle<velto::internal::JTE_TriStripSetShapeNodeElement> Tetrahedron (const opencascade::handle<Element>& theParent,
                                                                                      const std::array<float, 3>& theOrigin = {0.f, 0.f, 0.f},
                                                                                      float theSize = 1.f)
    {
        using namespace velto::internal;
        opencascade::handle<JTE_TriStripSetShapeNodeElement> aShape = Node<JTE_TriStripSetShapeNodeElement> (theParent);
        const float o[3] = {theOrigin[0], theOrigin[1], theOrigin[2]};
        // With origin (1, 0, 0) and size 2 the box goes from (1, 0, 0) to (3, 2, 2). The corner at
        // the origin and the three on the axes reach all its sides, so the box is exact.
        aShape->UntransformedBox.Min = XYZBuffer<float>{o[0], o[1], o[2]};
        aShape->UntransformedBox.Max = XYZBuffer<float>{o[0] + theSize, o[1] + theSize, o[2] + theSize};
        // The LOD element is an argument, so it is numbered before Segment makes its atoms. In a
        // new builder the shape gets id 2, the LOD 3, the late-loaded atom 4 and its key 5.
        Segment<JTDS_ShapeLODSegment> (aShape, "JT_LLPROP_SHAPEIMPL", TetrahedronLOD (theOrigin, theSize));
        return aShape;
    }

    opencascade::handle<velto::internal::JTE_TriStripSetShapeLODElement> TetrahedronLOD (const std::array<float, 3>& theOrigin, float theSize)
    {
        using namespace velto::internal;
        // the dual of a tetrahedron is a tetrahedron: triangles are the dual
        // vertices, corners the dual faces
        const JTCodecTest::Polygons                 aFaces = {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}};
        // In aFaces each edge is crossed once in either direction, for example 0 to 1 in the first
        // triangle and 1 to 0 in the third. This makes the surface closed and evenly wound, and an
        // edited face must keep it so. The 4 is the number of corners.
        std::shared_ptr<jtspec::DualVFMesh>         aMesh  = JTCodecTest::MakeMesh (aFaces, 4);
        // The LOD takes an id from the common counter but is not entered in LSG, because it lives
        // in its own segment.
        opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = new JTE_TriStripSetShapeLODElement (myNextId++);
        std::shared_ptr<JTE_TriStripSetShapeLODElement::DataV9> aData   = std::make_shared<JTE_TriStripSetShapeLODElement::DataV9>();
        // The element and aData share one object, so what is filled in through aRep below reaches
        // the element.
        anElement->Data                                                  = aData;
        JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type& aRep = aData->Data.Representation;
        std::shared_ptr<jtspec::MeshEncoder>                                 anEncoder;
        aRep.FromDualVFMesh (aMesh, anEncoder);
        const float s = theSize;
        // Position k in the three arrays is corner k of aFaces: 0 is the origin, and 1, 2 and 3
        // lie theSize along X, Y and Z.
        std::vector<float> aX = {theOrigin[0], theOrigin[0] + s, theOrigin[0], theOrigin[0]};
        std::vector<float> aY = {theOrigin[1], theOrigin[1], theOrigin[1] + s, theOrigin[1]};
        std::vector<float> aZ = {theOrigin[2], theOrigin[2], theOrigin[2], theOrigin[2] + s};
        // The bindings are set here and again on aData, and both places get the same value.
        aRep.VertexRecords.Bindings                    = JTE_VertexBindings (1);
        // Each corner has one vertex record shared by its three triangles, so both counts are 4,
        // the length of the coordinate arrays.
        aRep.VertexRecords.NumberOfTopologicalVertices = 4;
        aRep.VertexRecords.NumberOfVertexAttributes    = 4;
        aRep.VertexRecords.Coordinates.FromData (aX, aY, aZ, 900);
        // This must equal the number of triangles in aFaces.
        aRep.PolygonCount = 4;
        aData->Bindings   = JTE_VertexBindings (1);
        return anElement;
    }

    //! Writes the model into the test's folder under theName.
    std::string Write (const std::string& theName)
    {
        bool              isWritten = false;
        // The namespace has to be spelled out, because inside the class a plain Write would find
        // this method instead of the free function.
        const std::string aPath     = JTTest::Write (*Model, theName, isWritten);
        // A failed write marks the test as failed but does not stop it; the path is returned in
        // either case.
        EXPECT_TRUE (isWritten) << theName;
        return aPath;
    }

public:
    ModelPtr                                               Model;
    opencascade::handle<velto::internal::JTDS_LSG>         LSG;
    opencascade::handle<velto::internal::JTE_PartitionNodeElement> Root;

private:
    // The next free object id. It only goes up, so no id is given out twice by one builder.
    int myNextId;
};

} // namespace JTTest

#endif
