/*
 * Builds the tree of records that a file writer then stores, from a scene that it reads but does
 * not change. Make adds the top-level records in file order, and the steps share nothing but the
 * scene, the root record and the version and binary flag. Coordinates and most index lists are
 * viewed in place instead of being copied; lists that must differ from the scene's are first built
 * in myBuiltArrays. This maker must therefore stay alive, like the scene, and the viewed arrays
 * must stay unchanged, until the records have been written.
 */
#include <FBXWM_RecordMaker.hxx>

#include <Base_Helper.hxx>
#include <FBXBase_FileTexture.hxx>
#include <FBXBase_LayeredTexture.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXBase_PropertyDefaults.hxx>

#include <algorithm>
#include <limits>
#include <map>

namespace velto {
namespace internal {

namespace FBXWM_RecordMakerTools {

typedef FBXBase_Value V;

//! The binary type a property value is written with, by property type.
V TypedValue (const FBXBase_Property& theProperty, const V& theValue)
{
    // Text keeps its kind whatever the property type says, so a numeric type name does not turn a
    // string into a number.
    if (theValue.IsText()) {
        return theValue;
    }
    // Type names are compared exactly, case included, hence pairs such as "enum" and "Enum". A
    // non-empty name missing from both lists ends up as a double, so a new integer type has to be
    // added here. Booleans go out as 32-bit integers, not as the Bool kind.
    static const char* const THE_INTEGER_TYPES[] = { "int", "enum", "bool", "Integer", "Enum", "Bool", "Visibility Inheritance", "short" };
    static const char* const THE_LONG_TYPES[]    = { "KTime", "ULongLong", "LongLong", "Int64", "int64" };
    const std::string&       aType               = theProperty.Type();
    for (const char* anInteger : THE_INTEGER_TYPES) {
        if (aType == anInteger) {
            const int64_t aValue = theValue.AsInt();
            // Values outside 32 bits are held at the nearest limit instead of wrapping: 3000000000
            // becomes 2147483647. The template argument is given because the limits are plain int
            // and would not match int64_t.
            return V::Integer (V::Int32, std::max<int64_t> (std::min<int64_t> (aValue, INT32_MAX), INT32_MIN));
        }
    }
    for (const char* aLong : THE_LONG_TYPES) {
        if (aType == aLong) {
            return V::Integer (V::Int64, theValue.AsInt());
        }
    }
    if (aType.empty()) {
        // A property of no known type keeps its own number kind.
        if (theValue.GetType() == V::Float || theValue.GetType() == V::Double) {
            // A float is widened to double, which keeps its value exactly; whatever is neither
            // text nor real goes out as a 64-bit integer below.
            return V::Real (V::Double, theValue.AsDouble());
        }
        return V::Integer (V::Int64, theValue.AsInt());
    }
    return V::Real (V::Double, theValue.AsDouble());
}

// The result points at the vector's storage and owns nothing, so theValues must not be a temporary
// and must not be resized while the record is in use. The same holds for DoubleArrayView.
V IntArrayView (const std::vector<int>& theValues)
{
    return V::ArrayView (V::Int32Array, theValues.data(), theValues.size());
}

V DoubleArrayView (const std::vector<double>& theValues)
{
    return V::ArrayView (V::DoubleArray, theValues.data(), theValues.size());
}

// Adds the four records that the normal, material and UV elements have in common. The caller adds
// the element's index value before this and the data arrays after it. The mapping mode tells what
// an entry belongs to, the reference mode whether an index list stands between.
void AddLayerHead (FBXBase_Record& theElement, int theVersion, const FBXBase_LayerElement& theSource)
{
    theElement.AddInt ("Version", theVersion);
    theElement.AddString ("Name", theSource.Name());
    theElement.AddString ("MappingInformationType", FBXBase_LayerElement::MappingText (theSource.GetMappingMode()));
    theElement.AddString ("ReferenceInformationType", FBXBase_LayerElement::ReferenceText (theSource.GetReferenceMode()));
}

} // namespace FBXWM_RecordMakerTools

FBXWM_RecordMaker::FBXWM_RecordMaker (const FBXBase_Model& theModel, int theVersion, bool theIsBinary)
: myModel (theModel), myVersion (theVersion), myIsBinary (theIsBinary)
{}

std::string FBXWM_RecordMaker::Creator()
{
    return std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")";
}

// Joins name and class in the form the file kind expects. For the name "Cube" and the class
// "Model", text files get "Model::Cube", while binary files get "Cube", the bytes 0 and 1, then
// "Model". The separator is built with an explicit length of 2, since its leading zero byte would
// otherwise end the string at once.
std::string FBXWM_RecordMaker::ObjectName (const std::string& theName, const char* theClass) const
{
    return myIsBinary ? theName + std::string ("\x00\x01", 2) + theClass : std::string (theClass) + "::" + theName;
}

// Writes one "P" line per property: name, type, label and flags as text, then the values. With
// theAlways an empty set still gives an empty block; without it the block is left out, as
// AddObject wants for meshes, lines and attributes.
void FBXWM_RecordMaker::AddProperties (FBXBase_Record& theParent, const FBXBase_PropertySet& theSet, bool theAlways) const
{
    if (theSet.IsEmpty() && !theAlways) {
        return;
    }
    FBXBase_Record& aBlock = theParent.Add ("Properties70");
    for (size_t i = 0; i < theSet.Size(); ++i) {
        const FBXBase_Property& aProperty = theSet.At (i);
        FBXBase_Record&         aLine     = aBlock.Add ("P");
        aLine.Add (FBXBase_Value::Text (aProperty.Name())).Add (FBXBase_Value::Text (aProperty.Type())).Add (FBXBase_Value::Text (aProperty.Label())).Add (FBXBase_Value::Text (aProperty.Flags()));
        for (const FBXBase_Value& aValue : aProperty.Values()) {
            // The property's type decides the stored kind here, not the kind the value has in
            // memory, so an integer held in a property of type "double" is written as a double.
            aLine.Add (FBXWM_RecordMakerTools::TypedValue (aProperty, aValue));
        }
    }
}

// Appends to theRoot without clearing it, so theRoot should come in empty. Definitions precede the
// objects they count, and the objects precede the connections that name them by id. A second call
// leaves the arrays built by an earlier one in place, so earlier records keep their data.
void FBXWM_RecordMaker::Make (FBXBase_Record& theRoot)
{
    AddHeader (theRoot);
    AddGlobalSettings (theRoot);
    AddDocuments (theRoot);
    theRoot.Add ("References");
    AddDefinitions (theRoot);
    AddObjects (theRoot);
    AddConnections (theRoot);
    theRoot.Add ("Takes").AddString ("Current", "");
}

void FBXWM_RecordMaker::AddHeader (FBXBase_Record& theRoot) const
{
    // Here and in the methods below, a child record is filled before its next sibling is added.
    // Keep to that order: a reference to an earlier sibling may no longer hold once the parent's
    // list of children has grown.
    FBXBase_Record& aHeader = theRoot.Add ("FBXHeaderExtension");
    aHeader.AddInt ("FBXHeaderVersion", 1003);
    aHeader.AddInt ("FBXVersion", myVersion);
    if (myIsBinary) {
        aHeader.AddInt ("EncryptionType", 0);
    }
    const FBXBase_TimeStamp& aTime  = myModel.CreationTime();
    FBXBase_Record&          aStamp = aHeader.Add ("CreationTimeStamp");
    aStamp.AddInt ("Version", 1000);
    aStamp.AddInt ("Year", aTime.myYear);
    aStamp.AddInt ("Month", aTime.myMonth);
    aStamp.AddInt ("Day", aTime.myDay);
    aStamp.AddInt ("Hour", aTime.myHour);
    aStamp.AddInt ("Minute", aTime.myMinute);
    aStamp.AddInt ("Second", aTime.mySecond);
    aStamp.AddInt ("Millisecond", aTime.myMillisecond);
    aHeader.AddString ("Creator", Creator());

    // The scene must have its document information by now, since the pointer is used directly.
    const FBXBase_DocumentInfo& aDocument = *myModel.GetDocumentInfo();
    FBXBase_Record&             anInfo    = aHeader.Add ("SceneInfo");
    anInfo.Add (FBXBase_Value::Text (ObjectName ("GlobalInfo", "SceneInfo"))).Add (FBXBase_Value::Text ("UserData"));
    anInfo.AddString ("Type", "UserData");
    anInfo.AddInt ("Version", 100);
    FBXBase_Record& aMeta = anInfo.Add ("MetaData");
    aMeta.AddInt ("Version", 100);
    aMeta.AddString ("Title", aDocument.myTitle);
    aMeta.AddString ("Subject", aDocument.mySubject);
    aMeta.AddString ("Author", aDocument.myAuthor);
    aMeta.AddString ("Keywords", aDocument.myKeywords);
    aMeta.AddString ("Revision", aDocument.myRevision);
    aMeta.AddString ("Comment", aDocument.myComment);
    AddProperties (anInfo, aDocument.Properties(), true);

    if (myIsBinary) {
        // The file id and creation time binary files carry; readers that
        // check them accept this pair.
        static const char THE_FILE_ID[] = "\x28\xb3\x2a\xeb\xb6\x24\xcc\xc2\xbf\xc8\xb0\x2a\xa9\x2b\xfc\xf1";
        // The value is marked Raw because it holds bytes, not characters. The length is given so
        // that all 16 are taken whatever their values.
        theRoot.Add ("FileId").Add (FBXBase_Value::Text (std::string (THE_FILE_ID, 16), FBXBase_Value::Raw));
        // This time is a constant that goes with the constant id; the scene's own time is in
        // CreationTimeStamp above.
        theRoot.AddString ("CreationTime", "1970-01-01 10:00:00:000");
        theRoot.AddString ("Creator", Creator());
    }
}

void FBXWM_RecordMaker::AddGlobalSettings (FBXBase_Record& theRoot) const
{
    FBXBase_Record& aSettings = theRoot.Add ("GlobalSettings");
    aSettings.AddInt ("Version", 1000);
    AddProperties (aSettings, myModel.GlobalSettings().Properties(), true);
}

void FBXWM_RecordMaker::AddDocuments (FBXBase_Record& theRoot) const
{
    // One more than the largest object id, so the document's id cannot clash with an object's. Ids
    // 0, 5 and 9 give 10. Starting from 1 keeps the result above 0 even for a scene with no
    // objects, because 0 is what RootNode below refers to.
    int64_t aDocumentId = 1;
    for (size_t i = 0; i < myModel.ObjectCount(); ++i) {
        aDocumentId = std::max (aDocumentId, myModel.Object (i)->Id() + 1);
    }
    FBXBase_Record& aDocuments = theRoot.Add ("Documents");
    aDocuments.AddInt ("Count", 1);
    FBXBase_Record& aDocument = aDocuments.Add ("Document");
    aDocument.Add (FBXBase_Value::Integer (FBXBase_Value::Int64, aDocumentId)).Add (FBXBase_Value::Text ("")).Add (FBXBase_Value::Text ("Scene"));
    FBXBase_Record& aProperties = aDocument.Add ("Properties70");
    // These lines are laid out as in AddProperties: name, type, label, flags, then values.
    // SourceObject has no value, and ActiveAnimStackName has one, its fifth text.
    aProperties.Add ("P").Add (FBXBase_Value::Text ("SourceObject")).Add (FBXBase_Value::Text ("object")).Add (FBXBase_Value::Text ("")).Add (FBXBase_Value::Text (""));
    aProperties.Add ("P")
        .Add (FBXBase_Value::Text ("ActiveAnimStackName"))
        .Add (FBXBase_Value::Text ("KString"))
        .Add (FBXBase_Value::Text (""))
        .Add (FBXBase_Value::Text (""))
        .Add (FBXBase_Value::Text (""));
    // The document names node 0 as its root, so the scene's root node must have id 0 for the links
    // that AddConnections writes to it to match.
    aDocument.AddInt ("RootNode", 0, FBXBase_Value::Int64);
}

void FBXWM_RecordMaker::AddDefinitions (FBXBase_Record& theRoot) const
{
    // Object count and templates used, per class, in the order of first use.
    struct ClassEntry
    {
        int                      myCount = 0;
        std::vector<std::string> myTemplates;
    };
    static const char* const         THE_CLASSES[] = { "NodeAttribute", "Geometry", "Material", "Texture", "LayeredTexture", "Model" };
    std::map<std::string, ClassEntry> aClasses;
    std::vector<std::string>          anOtherClasses;
    // Starts at 1 for the GlobalSettings entry, which is not among the scene's objects. A scene
    // with one Geometry and two Model objects gives a total of 4, in three ObjectType records with
    // counts 1, 1 and 2.
    int                               aTotal = 1;
    for (size_t i = 0; i < myModel.ObjectCount(); ++i) {
        const FBXBase_Object* anObject = myModel.Object (i);
        const std::string     aClass   = anObject->ClassName();
        // Classes outside the fixed list are remembered in the order they turn up. The map cannot
        // supply that order, as it sorts by name, so it serves for lookup alone.
        if (std::find (std::begin (THE_CLASSES), std::end (THE_CLASSES), aClass) == std::end (THE_CLASSES)
            && std::find (anOtherClasses.begin(), anOtherClasses.end(), aClass) == anOtherClasses.end()) {
            anOtherClasses.push_back (aClass);
        }
        ClassEntry&       anEntry     = aClasses[aClass];
        const std::string aTemplate   = anObject->TemplateName();
        ++anEntry.myCount;
        ++aTotal;
        // Objects of one class may use different templates, for instance materials with different
        // shading models, so each distinct name is kept once.
        if (std::find (anEntry.myTemplates.begin(), anEntry.myTemplates.end(), aTemplate) == anEntry.myTemplates.end()) {
            anEntry.myTemplates.push_back (aTemplate);
        }
    }
    FBXBase_Record& aDefinitions = theRoot.Add ("Definitions");
    aDefinitions.AddInt ("Version", 100);
    aDefinitions.AddInt ("Count", aTotal);
    aDefinitions.Add ("ObjectType").Add (FBXBase_Value::Text ("GlobalSettings")).AddInt ("Count", 1);
    // The fixed classes come first, in the order of THE_CLASSES, then the others. The order of
    // ObjectType records thus does not depend on which known class the scene happens to list
    // first.
    std::vector<std::string> anOrder (std::begin (THE_CLASSES), std::end (THE_CLASSES));
    anOrder.insert (anOrder.end(), anOtherClasses.begin(), anOtherClasses.end());
    for (const std::string& aClass : anOrder) {
        const auto anIt = aClasses.find (aClass);
        if (anIt == aClasses.end()) {
            continue;
        }
        FBXBase_Record& aType = aDefinitions.Add ("ObjectType");
        aType.Add (FBXBase_Value::Text (aClass));
        aType.AddInt ("Count", anIt->second.myCount);
        for (const std::string& aName : anIt->second.myTemplates) {
            // A template held by the scene takes precedence over the built-in defaults. When
            // neither exists, the class keeps its count and goes without a PropertyTemplate record
            // for that name.
            const FBXBase_PropertySet* aTemplate = myModel.Template (aName);
            if (!aTemplate) {
                aTemplate = FBXBase_PropertyDefaults::Template (aName);
            }
            if (!aTemplate) {
                continue;
            }
            FBXBase_Record& aRecord = aType.Add ("PropertyTemplate");
            aRecord.Add (FBXBase_Value::Text (aName));
            AddProperties (aRecord, *aTemplate, true);
        }
    }
}

void FBXWM_RecordMaker::AddObjects (FBXBase_Record& theRoot)
{
    FBXBase_Record& anObjects = theRoot.Add ("Objects");
    for (size_t i = 0; i < myModel.ObjectCount(); ++i) {
        AddObject (anObjects, *myModel.Object (i));
    }
}

// Each record starts with id, joined name and class, and subclass; the rest depends on the kind.
// The casts rely on GetKind matching the real type of the object. A kind without a case would
// leave a record with just these three values.
void FBXWM_RecordMaker::AddObject (FBXBase_Record& theObjects, const FBXBase_Object& theObject)
{
    const char*     aClass  = theObject.ClassName();
    FBXBase_Record& aRecord = theObjects.Add (aClass);
    const std::string aSubClass = theObject.SubClass();
    aRecord.Add (FBXBase_Value::Integer (FBXBase_Value::Int64, theObject.Id())).Add (FBXBase_Value::Text (ObjectName (theObject.Name(), aClass))).Add (FBXBase_Value::Text (aSubClass));

    switch (theObject.GetKind()) {
        case FBXBase_Object::NodeKind: {
            const FBXBase_Node& aNode = static_cast<const FBXBase_Node&> (theObject);
            aRecord.AddInt ("Version", 232);
            AddProperties (aRecord, aNode.Properties(), true);
            aRecord.Add ("Shading").Add (FBXBase_Value::Integer (FBXBase_Value::Bool, aNode.Shading() ? 1 : 0));
            aRecord.AddString ("Culling", aNode.Culling());
            return;
        }
        case FBXBase_Object::MeshKind: {
            const FBXBase_Mesh& aMesh = static_cast<const FBXBase_Mesh&> (theObject);
            AddProperties (aRecord, aMesh.Properties(), false);
            aRecord.Add ("Vertices").Add (FBXWM_RecordMakerTools::DoubleArrayView (aMesh.ControlPointCoordinates()));
            // A copy, because the end marks must not get into the scene's own corner list.
            std::vector<int> aCorners (aMesh.GetPolygonVertices());
            for (int p = 0; p < aMesh.GetPolygonCount(); ++p) {
                // An empty polygon has no last corner. Without this test, one starting at 4 would
                // compute corner 3 and flip the previous polygon's mark back, and one starting at
                // 0 would index before the array.
                if (aMesh.GetPolygonSize (p) <= 0) {
                    continue;
                }
                const int aLast = aMesh.GetPolygonVertexIndex (p) + aMesh.GetPolygonSize (p) - 1;
                // The last corner is stored as its bitwise complement, which is negative for every
                // valid index: the quad 0, 1, 2, 3 becomes 0, 1, 2, -4. A plain minus sign could
                // not mark index 0, while ~0 gives -1.
                aCorners[static_cast<size_t> (aLast)] = ~aCorners[static_cast<size_t> (aLast)];
            }
            // The list is moved into the member before it is viewed, since the local vector ends
            // with this case. When myBuiltArrays grows later, its inner vectors are moved and keep
            // their buffers, so views made earlier still point at the right data.
            myBuiltArrays.push_back (std::move (aCorners));
            aRecord.Add ("PolygonVertexIndex").Add (FBXWM_RecordMakerTools::IntArrayView (myBuiltArrays.back()));
            if (aMesh.GetMeshEdgeCount() != 0) {
                aRecord.Add ("Edges").Add (FBXWM_RecordMakerTools::IntArrayView (aMesh.Edges()));
            }
            aRecord.AddInt ("GeometryVersion", 124);
            // Names the elements written below, so that the Layer record refers to those and no
            // others.
            std::vector<const char*> aLayer;
            if (const FBXBase_LayerElementNormal* aNormals = aMesh.GetElementNormal()) {
                FBXBase_Record& anElement = aRecord.Add ("LayerElementNormal");
                anElement.Add (FBXBase_Value::Integer (FBXBase_Value::Int32, 0));
                FBXWM_RecordMakerTools::AddLayerHead (anElement, 102, *aNormals);
                anElement.Add ("Normals").Add (FBXWM_RecordMakerTools::DoubleArrayView (aNormals->DirectArray()));
                // With direct reference the entries are used in order and there is no index list
                // to write. In the other modes a reader needs the list to find the entries.
                if (aNormals->GetReferenceMode() != FBXBase_LayerElement::eDirect) {
                    anElement.Add ("NormalsIndex").Add (FBXWM_RecordMakerTools::IntArrayView (aNormals->IndexArray()));
                }
                aLayer.push_back ("LayerElementNormal");
            }
            if (const FBXBase_LayerElementMaterial* aMaterials = aMesh.GetElementMaterial()) {
                FBXBase_Record& anElement = aRecord.Add ("LayerElementMaterial");
                anElement.Add (FBXBase_Value::Integer (FBXBase_Value::Int32, 0));
                FBXWM_RecordMakerTools::AddLayerHead (anElement, 101, *aMaterials);
                // The material element stores indices alone. They count into the materials of the
                // node that carries the mesh, in the order in which AddConnections links them.
                anElement.Add ("Materials").Add (FBXWM_RecordMakerTools::IntArrayView (aMaterials->IndexArray()));
                aLayer.push_back ("LayerElementMaterial");
            }
            if (const FBXBase_LayerElementUV* anUVs = aMesh.GetElementUV()) {
                FBXBase_Record& anElement = aRecord.Add ("LayerElementUV");
                anElement.Add (FBXBase_Value::Integer (FBXBase_Value::Int32, 0));
                FBXWM_RecordMakerTools::AddLayerHead (anElement, 101, *anUVs);
                anElement.Add ("UV").Add (FBXWM_RecordMakerTools::DoubleArrayView (anUVs->DirectArray()));
                if (anUVs->GetReferenceMode() != FBXBase_LayerElement::eDirect) {
                    anElement.Add ("UVIndex").Add (FBXWM_RecordMakerTools::IntArrayView (anUVs->IndexArray()));
                }
                aLayer.push_back ("LayerElementUV");
            }
            // A mesh gets at most one layer, number 0, and each element type occurs once, so every
            // TypedIndex is 0. A mesh without elements gets no Layer record.
            if (!aLayer.empty()) {
                FBXBase_Record& aLayerRecord = aRecord.Add ("Layer");
                aLayerRecord.Add (FBXBase_Value::Integer (FBXBase_Value::Int32, 0));
                aLayerRecord.AddInt ("Version", 100);
                for (const char* aType : aLayer) {
                    FBXBase_Record& aReference = aLayerRecord.Add ("LayerElement");
                    aReference.AddString ("Type", aType);
                    aReference.AddInt ("TypedIndex", 0);
                }
            }
            return;
        }
        case FBXBase_Object::LineKind: {
            const FBXBase_Line& aLine = static_cast<const FBXBase_Line&> (theObject);
            AddProperties (aRecord, aLine.Properties(), false);
            aRecord.AddString ("Type", "Line");
            aRecord.AddInt ("LineVersion", 100);
            aRecord.Add ("Points").Add (FBXWM_RecordMakerTools::DoubleArrayView (aLine.ControlPointCoordinates()));
            // Line ends are marked like polygon ends: two lines over points 0, 1, 2 and 3, 4
            // become 0, 1, -3, 3, -5. The marked list differs from the scene's, so it too has to
            // be kept in myBuiltArrays.
            std::vector<int> anIndices (static_cast<size_t> (aLine.GetIndexArraySize()));
            for (int k = 0; k < aLine.GetIndexArraySize(); ++k) {
                const int anIndex                = aLine.GetPointIndexAt (k);
                anIndices[static_cast<size_t> (k)] = aLine.IsEndPoint (k) ? ~anIndex : anIndex;
            }
            myBuiltArrays.push_back (std::move (anIndices));
            aRecord.Add ("PointsIndex").Add (FBXWM_RecordMakerTools::IntArrayView (myBuiltArrays.back()));
            return;
        }
        case FBXBase_Object::AttributeKind: {
            const FBXBase_NodeAttribute& anAttribute = static_cast<const FBXBase_NodeAttribute&> (theObject);
            AddProperties (aRecord, anAttribute.Properties(), false);
            // The attribute's extra records are copied in after its properties, in their own
            // order.
            for (const FBXBase_Record& anExtra : anAttribute.ExtraRecords()) {
                aRecord.Children().push_back (anExtra);
            }
            // TypeFlags is added just for a null attribute without extra records, so it cannot
            // double one that the extras already bring.
            if (anAttribute.ExtraRecords().empty() && anAttribute.GetAttributeType() == FBXBase_NodeAttribute::eNull) {
                aRecord.AddString ("TypeFlags", "Null");
            }
            return;
        }
        case FBXBase_Object::MaterialKind: {
            const FBXBase_SurfaceMaterial& aMaterial = static_cast<const FBXBase_SurfaceMaterial&> (theObject);
            aRecord.AddInt ("Version", 102);
            aRecord.AddString ("ShadingModel", aMaterial.ShadingModelText());
            aRecord.AddInt ("MultiLayer", aMaterial.MultiLayer());
            AddProperties (aRecord, aMaterial.Properties(), true);
            return;
        }
        case FBXBase_Object::FileTextureKind: {
            const FBXBase_FileTexture& aTexture = static_cast<const FBXBase_FileTexture&> (theObject);
            aRecord.AddString ("Type", "TextureVideoClip");
            aRecord.AddInt ("Version", 202);
            // Repeats the object's name with its class, so it needs the same separator rule as the
            // record's own name.
            aRecord.AddString ("TextureName", ObjectName (aTexture.Name(), "Texture"));
            AddProperties (aRecord, aTexture.Properties(), true);
            aRecord.AddString ("FileName", aTexture.GetFileName());
            aRecord.AddString ("RelativeFilename", aTexture.GetRelativeFileName());
            // These are constants, not read from the texture: no shift, unit scale and, further
            // down, no cropping.
            aRecord.Add ("ModelUVTranslation").Add (FBXBase_Value::Real (FBXBase_Value::Double, 0.0)).Add (FBXBase_Value::Real (FBXBase_Value::Double, 0.0));
            aRecord.Add ("ModelUVScaling").Add (FBXBase_Value::Real (FBXBase_Value::Double, 1.0)).Add (FBXBase_Value::Real (FBXBase_Value::Double, 1.0));
            aRecord.AddString ("Texture_Alpha_Source", FBXBase_Texture::AlphaSourceText (aTexture.GetAlphaSource()));
            FBXBase_Record& aCropping = aRecord.Add ("Cropping");
            for (int k = 0; k < 4; ++k) {
                aCropping.Add (FBXBase_Value::Integer (FBXBase_Value::Int32, 0));
            }
            return;
        }
        case FBXBase_Object::LayeredTextureKind: {
            const FBXBase_LayeredTexture& aTexture = static_cast<const FBXBase_LayeredTexture&> (theObject);
            aRecord.AddInt ("LayeredTexture", 100);
            AddProperties (aRecord, aTexture.Properties(), true);
            // Both lists go by position in the layer stack. AddConnections links the textures in
            // GetTexture order, and the two orders must agree for a reader to pair a texture with
            // its blend mode and alpha.
            aRecord.Add ("BlendModes").Add (FBXWM_RecordMakerTools::IntArrayView (aTexture.BlendModes()));
            aRecord.Add ("Alphas").Add (FBXWM_RecordMakerTools::DoubleArrayView (aTexture.Alphas()));
            return;
        }
    }
}

// Writes the links in four groups: node to parent node, attribute to node, material to node or
// texture to layered texture, and last object to property. "OO" links name the child first and the
// parent second; "OP" links add the name of the target property.
void FBXWM_RecordMaker::AddConnections (FBXBase_Record& theRoot) const
{
    FBXBase_Record& aConnections = theRoot.Add ("Connections");
    const auto      aLink        = [&aConnections] (int64_t theChild, int64_t theParent) {
        aConnections.Add ("C").Add (FBXBase_Value::Text ("OO")).Add (FBXBase_Value::Integer (FBXBase_Value::Int64, theChild)).Add (FBXBase_Value::Integer (FBXBase_Value::Int64, theParent));
    };
    // Children in their parent's order, so that a reader rebuilds the same tree.
    std::vector<const FBXBase_Node*> aStack (1, myModel.RootNode());
    // Walks the tree with its own stack instead of recursion, so deep trees do not use up the call
    // stack. All children of a node are linked before any of their own children: a root with A and
    // B, where A has A1, gives A, B, A1. The tree must have no cycles, or the loop would not end.
    while (!aStack.empty()) {
        const FBXBase_Node* aNode = aStack.back();
        aStack.pop_back();
        for (int i = 0; i < aNode->ChildCount(); ++i) {
            aLink (aNode->Child (i)->Id(), aNode->Id());
        }
        // Pushed from last to first so that the first child is taken off next.
        for (int i = aNode->ChildCount() - 1; i >= 0; --i) {
            aStack.push_back (aNode->Child (i));
        }
    }
    for (size_t i = 0; i < myModel.ObjectCount(); ++i) {
        const FBXBase_Object* anObject = myModel.Object (i);
        const FBXBase_Object::Kind aKind = anObject->GetKind();
        if (aKind == FBXBase_Object::MeshKind || aKind == FBXBase_Object::LineKind || aKind == FBXBase_Object::AttributeKind) {
            const FBXBase_NodeAttribute* anAttribute = static_cast<const FBXBase_NodeAttribute*> (anObject);
            // An attribute used by several nodes is written once as an object and linked once to
            // each of them, which is how shared geometry survives.
            for (size_t k = 0; k < anAttribute->NodeCount(); ++k) {
                aLink (anAttribute->Id(), anAttribute->Node (k)->Id());
            }
        }
    }
    for (size_t i = 0; i < myModel.ObjectCount(); ++i) {
        const FBXBase_Object* anObject = myModel.Object (i);
        if (anObject->GetKind() == FBXBase_Object::NodeKind) {
            const FBXBase_Node* aNode = static_cast<const FBXBase_Node*> (anObject);
            // The link order gives the node's material numbering, which the mesh's material
            // indices depend on. Do not sort these links or drop repeated ones.
            for (int k = 0; k < aNode->GetMaterialCount(); ++k) {
                aLink (aNode->GetMaterial (k)->Id(), aNode->Id());
            }
        } else if (anObject->GetKind() == FBXBase_Object::LayeredTextureKind) {
            const FBXBase_LayeredTexture* aLayered = static_cast<const FBXBase_LayeredTexture*> (anObject);
            for (int k = 0; k < aLayered->GetTextureCount(); ++k) {
                aLink (aLayered->GetTexture (k)->Id(), aLayered->Id());
            }
        }
    }
    // Links objects that drive a property, such as a texture on a material's color. Texture 12 on
    // property DiffuseColor of material 7 gives "OP", 12, 7, "DiffuseColor". A property with
    // several sources gives one link for each.
    for (size_t i = 0; i < myModel.ObjectCount(); ++i) {
        const FBXBase_Object*      anObject    = myModel.Object (i);
        const FBXBase_PropertySet& aProperties = anObject->Properties();
        for (size_t k = 0; k < aProperties.Size(); ++k) {
            const FBXBase_Property& aProperty = aProperties.At (k);
            for (const FBXBase_Object* aSource : aProperty.Sources()) {
                aConnections.Add ("C")
                    .Add (FBXBase_Value::Text ("OP"))
                    .Add (FBXBase_Value::Integer (FBXBase_Value::Int64, aSource->Id()))
                    .Add (FBXBase_Value::Integer (FBXBase_Value::Int64, anObject->Id()))
                    .Add (FBXBase_Value::Text (aProperty.Name()));
            }
        }
    }
}

} // namespace internal
} // namespace velto
