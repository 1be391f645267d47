/*
 * Builds the JSON form of a model in memory and writes it to disk only when the file is closed.
 * Sections gather in separate arrays, and the End call of a section moves its array into the root,
 * so a section that is not ended is missing from the output. B-rep, body and poly elements stay
 * open between their Begin and End calls, and flags record which of them are open, which also
 * decides where a finished mesh list goes. The values take their memory from the root's allocator.
 */
#include <ModelData_JSONModelFormatter.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

#include <Base_Logger.hxx>

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <rapidjson/document.h>
#include <rapidjson/filewritestream.h>
#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

//! The document under construction and the elements still open.
class ModelData_JSONDocument
{
public:
    typedef rapidjson::Value Value;

    // A default rapidjson value is null, and members or items can be added only to an object or an
    // array. Reset gives each value its kind before first use.
    ModelData_JSONDocument() : myNonFinite (0), myIsBRepOpen (false), myIsPolyOpen (false), myIsBodyOpen (false)
    {
        Reset();
    }

    // Makes the document ready for another file. It is also needed because moving a section into
    // the root leaves a null value behind, to which nothing could be added.
    void Reset()
    {
        myNbSets = 0;
        myRoot.SetObject();
        myGraph.SetObject();
        for (Value* anArray : { &myColors, &myMaterials, &myAppearances, &myBReps, &myPolys, &myElements,
                                &myPresentation, &myMesh }) {
            anArray->SetArray();
        }
        myBRep.SetObject();
        myPoly.SetObject();
        myBody.SetObject();
        myIsBRepOpen = myIsPolyOpen = myIsBodyOpen = false;
        myNonFinite = 0;
    }

    // Nested values must use the allocator of the document they end up in, since they are moved
    // into the root without copying their contents.
    rapidjson::Document::AllocatorType& Allocator() { return myRoot.GetAllocator(); }

    Value Text (const Base_UTF16String& theText)
    {
        const Base_String anUtf8 = theText.ToUTF8();
        // Passing the allocator makes the value copy the bytes. Without it the value would point
        // into anUtf8, which is gone on return.
        return Value (anUtf8.Data(), static_cast<rapidjson::SizeType> (anUtf8.Length()), Allocator());
    }

    //! JSON has no NaN or infinity: such a value becomes null, and is counted
    //! so that the writer can report it.
    Value Number (double theValue)
    {
        if (!std::isfinite (theValue)) {
            ++myNonFinite;
            return Value();
        }
        return Value (theValue);
    }

    // The key is referenced, not copied, so it must outlive the document; string literals do. The
    // value is moved in. No check for an existing key is made: adding the same key twice gives two
    // members.
    void Add (Value& theObject, const char* theKey, Value theValue)
    {
        theObject.AddMember (rapidjson::StringRef (theKey), theValue, Allocator());
    }

    void Add (Value& theObject, const char* theKey, int theValue) { Add (theObject, theKey, Value (theValue)); }

    Value Numbers (std::initializer_list<double> theValues)
    {
        Value anArray (rapidjson::kArrayType);
        // Reserving up front avoids regrowing the array, which in a pool allocator can leave the
        // old block unused.
        anArray.Reserve (static_cast<rapidjson::SizeType> (theValues.size()), Allocator());
        for (double aValue : theValues) {
            anArray.PushBack (Number (aValue), Allocator());
        }
        return anArray;
    }

    Value Color (const ModelData_Color& theColor)
    {
        return Numbers ({ static_cast<double> (theColor.R()), static_cast<double> (theColor.G()),
                          static_cast<double> (theColor.B()), static_cast<double> (theColor.A()) });
    }

    Value Guid (const boost::uuids::uuid& theGuid)
    {
        char aText[40];
        ModelData_XmlFormatHelper::Convert (theGuid, aText);
        // Exactly 36 characters are copied, the length of a GUID in its hyphenated text form, so
        // the end of aText plays no part.
        return Value (aText, 36, Allocator());
    }

    //! "type", "name" when not empty, "uuid" when not nil, "id" when not negative.
    Value CreateElement (const ModelData_BaseObject& theObject, int theIndex, const char* theType)
    {
        Value anElement (rapidjson::kObjectType);
        Add (anElement, "type", Value (rapidjson::StringRef (theType)));
        // A null object still gives an element with its type and number, so the entry is not lost
        // from its list.
        if (!theObject.IsNull()) {
            const Base_UTF16String aName = theObject.Name();
            if (!aName.IsEmpty()) {
                Add (anElement, "name", Text (aName));
            }
            const boost::uuids::uuid aGuid = theObject.Impl()->Guid();
            if (!aGuid.is_nil()) {
                Add (anElement, "uuid", Guid (aGuid));
            }
        }
        if (theIndex >= 0) {
            Add (anElement, "id", theIndex);
        }
        return anElement;
    }

    Value Indices (const ModelData_ModelFormatter::IndexList& theList)
    {
        Value anArray (rapidjson::kArrayType);
        anArray.Reserve (static_cast<rapidjson::SizeType> (theList.size()), Allocator());
        for (int anIndex : theList) {
            anArray.PushBack (Value (anIndex), Allocator());
        }
        return anArray;
    }

    void Attributes (Value& theElement, const ModelData_FileModel::SGEAttributes& theAttributes)
    {
        // A negative index means that there is none, and the key is left out; 0 is a valid index
        // and is written.
        if (theAttributes.Appearance >= 0) {
            Add (theElement, "appearance", theAttributes.Appearance);
        }
        if (theAttributes.Properties >= 0) {
            Add (theElement, "property", theAttributes.Properties);
        }
        if (theAttributes.PMI >= 0) {
            Add (theElement, "pmi", theAttributes.PMI);
        }
    }

    //! A typed buffer: "itemSize", "type", "array".
    Value Buffer (int theItemSize, const char* theType, Value theArray)
    {
        // The array is flat and "itemSize" tells how many entries make one item: two points give
        // six numbers with an item size of 3.
        Value aBuffer (rapidjson::kObjectType);
        Add (aBuffer, "itemSize", theItemSize);
        Add (aBuffer, "type", Value (rapidjson::StringRef (theType)));
        Add (aBuffer, "array", std::move (theArray));
        return aBuffer;
    }

    void PushPoint (Value& theArray, const ModelData_Point& thePoint)
    {
        theArray.PushBack (Number (thePoint.X()), Allocator());
        theArray.PushBack (Number (thePoint.Y()), Allocator());
        theArray.PushBack (Number (thePoint.Z()), Allocator());
    }

    void PushNormal (Value& theArray, const ModelData_BaseVector<float>& theNormal)
    {
        // Widening to double keeps the float's exact value, so the text can show more digits than
        // expected: 0.1f comes out as about 0.10000000149.
        theArray.PushBack (Number (static_cast<double> (theNormal.X())), Allocator());
        theArray.PushBack (Number (static_cast<double> (theNormal.Y())), Allocator());
        theArray.PushBack (Number (static_cast<double> (theNormal.Z())), Allocator());
    }

    //! "data" of a triangle set: indexed when the normals (if any) share the
    //! coordinate indices, flat (three corners per triangle) otherwise.
    Value TriangleData (const X3DGeometry3D_IndexedFaceSet& theFaces)
    {
        const X3DGeometry3D_IndexedFaceSet::IndexList& aCoordIndex = theFaces.CoordIndex();
        const X3DGeometry3D_IndexedFaceSet::IndexList& aNormalIndex = theFaces.NormalIndex();
        const bool hasNormals = theFaces.HasNormals();
        // The output has a single index list for all attributes, so the indexed form works only if
        // a corner finds its position and its normal under the same number. An absent or empty
        // normal index counts as such. Normals per face, or with an index list of their own, go to
        // the flat form.
        const bool isIndexed = !hasNormals
            || (theFaces.NormalPerVertex()
                && (aNormalIndex.IsNull() || aNormalIndex->empty()
                    || (!aCoordIndex.IsNull() && aNormalIndex->Array() == aCoordIndex->Array())));
        const size_t aNbFaces = static_cast<size_t> (theFaces.NumberOfFaces());

        Value anIndex (rapidjson::kArrayType), aPositions (rapidjson::kArrayType), aNormals (rapidjson::kArrayType);
        if (isIndexed) {
            const size_t aNbIndices = aCoordIndex.IsNull() ? 0 : aCoordIndex->size();
            anIndex.Reserve (static_cast<rapidjson::SizeType> (aNbIndices), Allocator());
            for (size_t i = 0; i < aNbIndices; ++i) {
                anIndex.PushBack (Value ((*aCoordIndex)[i]), Allocator());
            }
            // Every vertex is written, even one that no triangle names, because the copied indices
            // count in the full list.
            const int aNbVertices = theFaces.NumberOfVertices();
            aPositions.Reserve (static_cast<rapidjson::SizeType> (3 * aNbVertices), Allocator());
            for (int i = 0; i < aNbVertices; ++i) {
                PushPoint (aPositions, theFaces.Coordinate (i));
            }
            if (hasNormals) {
                const int aNbNormals = theFaces.NumberOfNormals();
                aNormals.Reserve (static_cast<rapidjson::SizeType> (3 * aNbNormals), Allocator());
                for (int i = 0; i < aNbNormals; ++i) {
                    PushNormal (aNormals, theFaces.Normal (i));
                }
            }
        } else {
            // Nothing is shared in this form: two triangles give 6 indices, 18 position numbers
            // and 18 normal numbers, even when they have an edge in common.
            anIndex.Reserve (static_cast<rapidjson::SizeType> (3 * aNbFaces), Allocator());
            aPositions.Reserve (static_cast<rapidjson::SizeType> (9 * aNbFaces), Allocator());
            aNormals.Reserve (static_cast<rapidjson::SizeType> (9 * aNbFaces), Allocator());
            for (size_t f = 0; f < aNbFaces; ++f) {
                for (int c = 0; c < 3; ++c) {
                    // The index is just the running corner number: corner 1 of triangle 2 gets 3 *
                    // 2 + 1 = 7, the place where its point and normal are pushed below.
                    anIndex.PushBack (Value (static_cast<unsigned> (3 * f + static_cast<size_t> (c))), Allocator());
                    PushPoint (aPositions, theFaces.Coordinate (static_cast<int> (f), c));
                    PushNormal (aNormals, theFaces.VertexNormal (static_cast<int> (f), c));
                }
            }
        }
        Value aData (rapidjson::kObjectType), anAttributes (rapidjson::kObjectType);
        Add (aData, "index", Buffer (1, "Uint32Array", std::move (anIndex)));
        Add (anAttributes, "position", Buffer (3, "Float32Array", std::move (aPositions)));
        // Without normals the attribute is left out altogether instead of being written as an
        // empty buffer.
        if (hasNormals) {
            Add (anAttributes, "normal", Buffer (3, "Float32Array", std::move (aNormals)));
        }
        Add (aData, "attributes", std::move (anAttributes));
        return aData;
    }

    //! "data" of a polyline set: every vertex, and two indices per segment.
    Value LineData (const X3DRendering_LineSet& theLines)
    {
        Value anIndex (rapidjson::kArrayType), aPositions (rapidjson::kArrayType);
        const int aNbVertices = theLines.NumberOfVertices();
        aPositions.Reserve (static_cast<rapidjson::SizeType> (3 * aNbVertices), Allocator());
        for (int i = 0; i < aNbVertices; ++i) {
            PushPoint (aPositions, theLines.Coordinate (i));
        }
        int aStart = 0;
        for (int p = 0; p < theLines.NumberOfPolylines(); ++p) {
            const int aCount = theLines.NumberOfVertices (p);
            // Polylines of 3 and 2 vertices give the pairs (0, 1), (1, 2) and (3, 4); vertices 2
            // and 3 are not joined, as they belong to different polylines. A polyline of fewer
            // than two vertices gives no pair.
            for (int v = aStart; v + 1 < aStart + aCount; ++v) {
                anIndex.PushBack (Value (v), Allocator());
                anIndex.PushBack (Value (v + 1), Allocator());
            }
            // A single vertex still moves the start on, which keeps later polylines in step with
            // the positions. A negative count must not move it back, hence the maximum with 0.
            aStart += std::max (aCount, 0);
        }
        Value aData (rapidjson::kObjectType), anAttributes (rapidjson::kObjectType);
        Add (aData, "index", Buffer (1, "Uint32Array", std::move (anIndex)));
        Add (anAttributes, "position", Buffer (3, "Float32Array", std::move (aPositions)));
        Add (aData, "attributes", std::move (anAttributes));
        return aData;
    }

public:
    // Owns the memory pool behind the values below. As the first member it is destroyed last.
    rapidjson::Document myRoot;
    // Receives "roots" when the scene graph begins and "array" when it ends, then moves into the
    // root.
    Value               myGraph;
    Value               myColors;
    Value               myMaterials;
    Value               myAppearances;
    Value               myBReps;
    Value               myPolys;
    Value               myElements;
    Value               myBRep;          //!< the open B-rep element
    Value               myPresentation;  //!< its body presentations
    Value               myBody;          //!< the open body presentation
    Value               myPoly;          //!< the open poly element
    Value               myMesh;          //!< the open mesh array
    // Counts the numbers replaced by null since the last Reset; reported when the file is closed.
    size_t              myNonFinite;
    size_t              myNbSets = 0; //!< the vertex sets written so far
    // The three flags are set by the Begin calls and cleared by the End calls, so that an End
    // without its Begin adds no element.
    bool                myIsBRepOpen;
    bool                myIsPolyOpen;
    bool                myIsBodyOpen;
};

ModelData_JSONModelFormatter::ModelData_JSONModelFormatter()
: myDocument (new ModelData_JSONDocument()), myFile (nullptr)
{}

// A file still open here is closed without the document being written, which leaves it empty:
// output happens in DoCloseFile alone.
ModelData_JSONModelFormatter::~ModelData_JSONModelFormatter()
{
    if (myFile) {
        std::fclose (myFile);
    }
}

ModelData_FormatterSettings ModelData_JSONModelFormatter::Settings() const
{
    FormatterSettings aSettings;
    aSettings.Format = 2;
    aSettings.FormatterVersion = 0;
    aSettings.KeepsProviders = false;
    aSettings.WritesShapeData = false;
    aSettings.ProcessingLevel = ModelData_DataStorage::Compressed;
    aSettings.WritesPresentations = true;
    // Body presentations carry the body type only: meshing the bodies for
    // this form would cost seconds per thousand parts for nothing.
    aSettings.WritesPresentationMeshes = false;
    aSettings.Flags = 0;
    return aSettings;
}

bool ModelData_JSONModelFormatter::DoOpenFile (const Base_UTF16String& thePath)
{
    // Drops whatever an earlier file left in the document, so one formatter can write several
    // files in turn.
    myDocument->Reset();
    if (myFile) {
        std::fclose (myFile);
    }
    // Opening for writing empties an existing file at once, long before the new content is
    // written. The temporary UTF-8 string lives until fopen returns.
    myFile = std::fopen (thePath.ToUTF8().Data(), "wb");
    return myFile != nullptr;
}

bool ModelData_JSONModelFormatter::DoCloseFile()
{
    if (!myFile) {
        return false;
    }
    bool isWritten = false;
    {
        // The stream writes through this buffer and must be gone before fclose, which the inner
        // block ensures.
        std::vector<char> aBuffer (65536);
        rapidjson::FileWriteStream aStream (myFile, aBuffer.data(), aBuffer.size());
        rapidjson::PrettyWriter<rapidjson::FileWriteStream> aWriter (aStream);
        aWriter.SetIndent (' ', 2);
        // Keeps the items of an array on one line; otherwise each coordinate of a mesh would take
        // a line of its own.
        aWriter.SetFormatOptions (rapidjson::kFormatSingleLineArray);
        // Accept returns false when the writer refuses a value. It refuses NaN and infinity, which
        // is why Number turns them into null beforehand.
        isWritten = myDocument->myRoot.Accept (aWriter);
        aStream.Flush();
    }
    // The stream does not report a failed fwrite, so the error state of the file has to be asked
    // for separately.
    isWritten = !std::ferror (myFile) && isWritten;
    // fclose stands to the left of && so that it runs even after a failed write. Its own result
    // counts too, since it flushes the last buffered bytes and can fail there, on a full disk for
    // instance.
    isWritten = std::fclose (myFile) == 0 && isWritten;
    myFile = nullptr;
    if (!isWritten) {
        VELTO_LOG_ERROR ("JSON mesh writer: the file could not be written completely");
    }
    // Values written as null do not make the close fail; they are only reported.
    if (myDocument->myNonFinite > 0) {
        VELTO_LOG_WARNING ("JSON mesh writer: " << myDocument->myNonFinite
                           << " values that are not finite numbers were written as null");
    }
    return isWritten;
}

void ModelData_JSONModelFormatter::WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    // Members appear in the file in the order they are added, so the order of these calls is the
    // order a reader of the text sees.
    aDoc.Add (aDoc.myRoot, "format", ModelData_JSONDocument::Value (rapidjson::StringRef ("CAD Tornavell Model")));
    aDoc.Add (aDoc.myRoot, "version", theVersion);
    ModelData_JSONDocument::Value aHeader (rapidjson::kObjectType);
    // The casts here and for the creation time pick one of the value's number constructors
    // exactly, whatever integer type the header fields have.
    aDoc.Add (aHeader, "formatter version", ModelData_JSONDocument::Value (static_cast<unsigned> (theHeader.FormatterVersion)));
    if (!theHeader.Name.IsEmpty()) {
        aDoc.Add (aHeader, "name", aDoc.Text (theHeader.Name));
    }
    aDoc.Add (aHeader, "creation time", ModelData_JSONDocument::Value (static_cast<int64_t> (theHeader.CreationTime)));
    if (!theHeader.Generator.IsEmpty()) {
        aDoc.Add (aHeader, "generator", aDoc.Text (theHeader.Generator));
    }
    aDoc.Add (aDoc.myRoot, "header", std::move (aHeader));
}

// --- colours, materials, appearances --------------------------------------------

void ModelData_JSONModelFormatter::BeginColors (unsigned long theCount)
{
    // The count only reserves room, as in the other Begin methods: the array still grows if more
    // elements follow.
    myDocument->myColors.Reserve (static_cast<rapidjson::SizeType> (theCount), myDocument->Allocator());
}

void ModelData_JSONModelFormatter::Write (const ModelData_ColorObject& theColor, const int& theIndex)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    ModelData_JSONDocument::Value anElement = aDoc.CreateElement (theColor, theIndex, "color");
    // A null colour is written with the default colour, so the element has a "value" in either
    // case.
    aDoc.Add (anElement, "value", aDoc.Color (theColor.IsNull() ? ModelData_Color() : theColor.Get()));
    // PushBack moves the element, which is null afterwards; anything to be added to it must be
    // added before this line.
    aDoc.myColors.PushBack (anElement, aDoc.Allocator());
}

void ModelData_JSONModelFormatter::EndColors()
{
    // After the move myColors is null and no longer an array, so no colour may be written after
    // this until Reset. A second call would add a second "colors" member. The same holds for the
    // other sections ended this way.
    myDocument->Add (myDocument->myRoot, "colors", std::move (myDocument->myColors));
}

void ModelData_JSONModelFormatter::BeginMaterials (unsigned long theCount)
{
    myDocument->myMaterials.Reserve (static_cast<rapidjson::SizeType> (theCount), myDocument->Allocator());
}

void ModelData_JSONModelFormatter::Write (const ModelData_MaterialObject& theMaterial, const int& theIndex)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    // A null material falls back to a default one, so the five members below are written in either
    // case.
    const ModelData_Material aValue = theMaterial.IsNull() ? ModelData_Material() : theMaterial.Value();
    ModelData_JSONDocument::Value anElement = aDoc.CreateElement (theMaterial, theIndex, "material");
    aDoc.Add (anElement, "ambient", aDoc.Color (aValue.AmbientColor()));
    aDoc.Add (anElement, "diffuse", aDoc.Color (aValue.DiffuseColor()));
    aDoc.Add (anElement, "specular", aDoc.Color (aValue.SpecularColor()));
    aDoc.Add (anElement, "emission", aDoc.Color (aValue.EmissionColor()));
    aDoc.Add (anElement, "shininess", aDoc.Number (static_cast<double> (aValue.Shininess())));
    aDoc.myMaterials.PushBack (anElement, aDoc.Allocator());
}

void ModelData_JSONModelFormatter::EndMaterials()
{
    myDocument->Add (myDocument->myRoot, "materials", std::move (myDocument->myMaterials));
}

void ModelData_JSONModelFormatter::BeginAppearances (unsigned long theCount)
{
    myDocument->myAppearances.Reserve (static_cast<rapidjson::SizeType> (theCount), myDocument->Allocator());
}

// The colour and the material are given by number, and a negative number leaves the key out. The
// index list is not written in this format.
void ModelData_JSONModelFormatter::Write (const ModelData_Appearance& theAppearance, const int& theIndex,
                                          const int& theGenericColor, const int& theMaterial, const IndexList&)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    ModelData_JSONDocument::Value anElement = aDoc.CreateElement (theAppearance, theIndex, "appearance");
    if (theGenericColor >= 0) {
        aDoc.Add (anElement, "color", theGenericColor);
    }
    if (theMaterial >= 0) {
        aDoc.Add (anElement, "material", theMaterial);
    }
    // The null test comes first because the line properties are asked of the appearance itself.
    if (!theAppearance.IsNull() && theAppearance.HasLineProperties()) {
        const ModelData_LineProperties& aLine = theAppearance.LineProperties();
        ModelData_JSONDocument::Value aProperties (rapidjson::kObjectType);
        aDoc.Add (aProperties, "type", static_cast<int> (aLine.Type()));
        aDoc.Add (aProperties, "width", aDoc.Number (static_cast<double> (aLine.WidthScaleFactor())));
        aDoc.Add (anElement, "lineproperties", std::move (aProperties));
    }
    aDoc.myAppearances.PushBack (anElement, aDoc.Allocator());
}

void ModelData_JSONModelFormatter::EndAppearances()
{
    myDocument->Add (myDocument->myRoot, "appearances", std::move (myDocument->myAppearances));
}

// --- B-reps --------------------------------------------------------------------

void ModelData_JSONModelFormatter::BeginBReps (unsigned long theCount)
{
    myDocument->myBReps.Reserve (static_cast<rapidjson::SizeType> (theCount), myDocument->Allocator());
}

void ModelData_JSONModelFormatter::BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                                              const boost::uuids::uuid&)
{
    // The element is kept aside until EndBRep so that its presentation can still be added. The
    // GUID argument is not used: CreateElement writes the one the representation carries.
    myDocument->myBRep = myDocument->CreateElement (theRep, theIndex, "brep");
    myDocument->myIsBRepOpen = true;
}

void ModelData_JSONModelFormatter::BeginBRepPresentation (unsigned long theCount)
{
    // Starts from an empty array, so bodies gathered before this call do not end up in this B-rep.
    myDocument->myPresentation.SetArray();
    myDocument->myPresentation.Reserve (static_cast<rapidjson::SizeType> (theCount), myDocument->Allocator());
}

void ModelData_JSONModelFormatter::BeginBodyPresentation (const ModelData_Body& theBody, unsigned long)
{
    // Indexed by the numeric body type: 4 gives "solid", while a null body or a type outside 1 to
    // 4 gives the empty string. The entries are literals, so the document can refer to them
    // without a copy.
    static const char* const THE_BODY_TYPES[] = { "", "acorn", "wireframe", "sheet", "solid" };
    const int aType = theBody.IsNull() ? 0 : static_cast<int> (theBody.BodyType());
    ModelData_JSONDocument& aDoc = *myDocument;
    aDoc.myBody.SetObject();
    aDoc.Add (aDoc.myBody, "type", ModelData_JSONDocument::Value (rapidjson::StringRef (
                                       aType >= 1 && aType <= 4 ? THE_BODY_TYPES[aType] : THE_BODY_TYPES[0])));
    aDoc.myIsBodyOpen = true;
}

void ModelData_JSONModelFormatter::EndBodyPresentation (const ModelData_Body&)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    // Without an open body there is nothing to append, and the call has no effect.
    if (aDoc.myIsBodyOpen) {
        aDoc.myPresentation.PushBack (aDoc.myBody, aDoc.Allocator());
        // PushBack has left a null value; this makes it an object again for the next body.
        aDoc.myBody.SetObject();
        aDoc.myIsBodyOpen = false;
    }
}

void ModelData_JSONModelFormatter::EndBRepPresentation()
{
    ModelData_JSONDocument& aDoc = *myDocument;
    if (aDoc.myIsBRepOpen) {
        // Must happen before EndBRep moves the element away. With no B-rep open, the gathered
        // bodies are discarded by the SetArray below.
        aDoc.Add (aDoc.myBRep, "presentation", std::move (aDoc.myPresentation));
    }
    aDoc.myPresentation.SetArray();
}

void ModelData_JSONModelFormatter::EndBRep()
{
    ModelData_JSONDocument& aDoc = *myDocument;
    if (aDoc.myIsBRepOpen) {
        // From here on the element belongs to the list, and nothing more can be added to it
        // through myBRep.
        aDoc.myBReps.PushBack (aDoc.myBRep, aDoc.Allocator());
        aDoc.myBRep.SetObject();
        aDoc.myIsBRepOpen = false;
    }
}

void ModelData_JSONModelFormatter::EndBReps()
{
    myDocument->Add (myDocument->myRoot, "breps", std::move (myDocument->myBReps));
}

// --- polygonal representations ---------------------------------------------------------

void ModelData_JSONModelFormatter::BeginPolys (unsigned long theCount)
{
    myDocument->myPolys.Reserve (static_cast<rapidjson::SizeType> (theCount), myDocument->Allocator());
}

// Works like BeginBRep. The mesher parameters and the GUID argument are not written.
void ModelData_JSONModelFormatter::BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                                              const boost::shared_ptr<ModelAlgo_BRepMesherParameters>&,
                                              const boost::uuids::uuid&)
{
    myDocument->myPoly = myDocument->CreateElement (theRep, theIndex, "poly");
    myDocument->myIsPolyOpen = true;
}

void ModelData_JSONModelFormatter::BeginPolyShapeList (unsigned long theCount)
{
    // One array serves the mesh lists of both poly elements and body presentations;
    // EndPolyShapeList decides where it goes. Lists therefore cannot be nested.
    myDocument->myMesh.SetArray();
    myDocument->myMesh.Reserve (static_cast<rapidjson::SizeType> (theCount), myDocument->Allocator());
}

// Adds one entry to the open mesh list: GUID, type, geometry and appearance. The type follows from
// the set, the numbers from the geometry node. A null set is still written, with an empty type and
// no GUID. A set without a GUID is changed by being written, although it is passed as const.
void ModelData_JSONModelFormatter::Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                                          const X3DRendering_X3DGeometryNode& theGeometry)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    typedef ModelData_JSONDocument::Value Value;
    Value aSet (rapidjson::kObjectType);

    // Readers key meshes by GUID: a set without one gets one for good,
    // derived from its points and its place among the file's sets, so
    // that one model gives one file.
    if (!theSet.IsNull()) {
        // Sets that already have a GUID are counted too, so the place of a set does not depend on
        // which others lack one.
        ++aDoc.myNbSets;
        if (theSet.Impl()->Guid().is_nil()) {
            // The place keeps two sets with the same points apart, and the type separates a
            // triangle set from a polyline set. For the third set in the file the key starts with
            // "3:", then the type number and a colon.
            std::string aKey = std::to_string (aDoc.myNbSets) + ":" + std::to_string (theSet.TypeId()) + ":";
            const int   aNbVertices = theSet.NumberOfVertices();
            // Three doubles of 8 bytes make 24 bytes per vertex: 1000 vertices add 24000 bytes to
            // the key.
            aKey.reserve (aKey.size() + 24 * static_cast<size_t> (std::max (aNbVertices, 0)));
            for (int i = 0; i < aNbVertices; ++i) {
                const ModelData_Point& aPoint = theSet.Coordinate (i);
                const double           aXYZ[3] = { aPoint.X(), aPoint.Y(), aPoint.Z() };
                // The raw bytes go in rather than text, so the smallest change of a coordinate
                // gives another GUID. It also means that 0.0 and -0.0 count as different.
                aKey.append (reinterpret_cast<const char*> (aXYZ), sizeof (aXYZ));
            }
            // A name-based generator gives the same GUID for the same key, unlike a random one,
            // which would make each run's file differ.
            static const boost::uuids::name_generator_sha1 THE_SETS (boost::uuids::nil_uuid());
            // Stored in the set itself, so a later write finds it and keeps it, even if the points
            // or the place of the set have changed by then.
            theSet.Impl()->SetGuid (THE_SETS (aKey));
        }
        aDoc.Add (aSet, "uuid", aDoc.Guid (theSet.Impl()->Guid()));
    }
    const int anId = theSet.IsNull() ? 0 : theSet.TypeId();
    const char* aType = "";
    const X3DGeometry3D_IndexedFaceSet* aFaces = nullptr;
    const X3DRendering_LineSet* aLines = nullptr;
    if (anId == ModelData_IndexedTriangleSet::GetTypeId()) {
        aType = "indexedTriangleSet";
        // The cast gives null when the node is not a face set; the geometry then gets empty
        // attributes below instead of being read as the wrong class.
        aFaces = dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (&theGeometry);
    } else if (anId == ModelData_PolyLineSet::GetTypeId()) {
        aType = "polyLineSet";
        aLines = dynamic_cast<const X3DRendering_LineSet*> (&theGeometry);
    } else if (anId == ModelData_PolyPointSet::GetTypeId()) {
        aType = "polyPointSet";
    }
    aDoc.Add (aSet, "type", Value (rapidjson::StringRef (aType)));

    Value aGeometry (rapidjson::kObjectType), aMetadata (rapidjson::kObjectType);
    aDoc.Add (aMetadata, "version", 4);
    aDoc.Add (aMetadata, "type", Value (rapidjson::StringRef ("BufferGeometry")));
    aDoc.Add (aMetadata, "generator", Value (rapidjson::StringRef ("CAD Tornavell")));
    aDoc.Add (aGeometry, "metadata", std::move (aMetadata));
    Value aData (rapidjson::kObjectType);
    if (aFaces) {
        aData = aDoc.TriangleData (*aFaces);
    } else if (aLines) {
        aData = aDoc.LineData (*aLines);
    } else {
        // Keeps the "attributes" member present when there is neither a face set nor a line set to
        // read.
        aDoc.Add (aData, "attributes", Value (rapidjson::kObjectType));
    }
    aDoc.Add (aGeometry, "data", std::move (aData));
    aDoc.Add (aSet, "bufferGeometry", std::move (aGeometry));
    if (theAppearance >= 0) {
        aDoc.Add (aSet, "appearance", theAppearance);
    }
    aDoc.myMesh.PushBack (aSet, aDoc.Allocator());
}

void ModelData_JSONModelFormatter::EndPolyShapeList()
{
    ModelData_JSONDocument& aDoc = *myDocument;
    // An open poly element is asked first, then an open body. With neither open, the list is
    // dropped by the SetArray below.
    if (aDoc.myIsPolyOpen) {
        aDoc.Add (aDoc.myPoly, "mesh", std::move (aDoc.myMesh));
    } else if (aDoc.myIsBodyOpen) {
        aDoc.Add (aDoc.myBody, "mesh", std::move (aDoc.myMesh));
    }
    // Needed after a move, which leaves the array null, and to discard a list that found no owner.
    aDoc.myMesh.SetArray();
}

void ModelData_JSONModelFormatter::EndPoly()
{
    ModelData_JSONDocument& aDoc = *myDocument;
    // The mesh list must have been ended before this, since the element leaves myPoly here.
    if (aDoc.myIsPolyOpen) {
        aDoc.myPolys.PushBack (aDoc.myPoly, aDoc.Allocator());
        aDoc.myPoly.SetObject();
        aDoc.myIsPolyOpen = false;
    }
}

void ModelData_JSONModelFormatter::EndPolys()
{
    myDocument->Add (myDocument->myRoot, "polys", std::move (myDocument->myPolys));
}

// --- scene graph ------------------------------------------------------------------

void ModelData_JSONModelFormatter::BeginSceneGraph (const IndexList& theRoots, unsigned long theCount)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    // Added at the beginning, so "roots" stands before "array" in the file. The roots are numbers,
    // matching the "id" of the elements.
    aDoc.Add (aDoc.myGraph, "roots", aDoc.Indices (theRoots));
    aDoc.myElements.Reserve (static_cast<rapidjson::SizeType> (theCount), aDoc.Allocator());
}

void ModelData_JSONModelFormatter::WritePart (const ModelData_Part& thePart, const int& theIndex,
                                              const ModelData_FileModel::SGEAttributes& theAttributes,
                                              const IndexList& theRepresentations)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    ModelData_JSONDocument::Value anElement = aDoc.CreateElement (thePart, theIndex, "part");
    aDoc.Attributes (anElement, theAttributes);
    // Written even when empty, so a part has this member in any case.
    aDoc.Add (anElement, "representations", aDoc.Indices (theRepresentations));
    aDoc.myElements.PushBack (anElement, aDoc.Allocator());
}

void ModelData_JSONModelFormatter::WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                                                  const ModelData_FileModel::SGEAttributes& theAttributes,
                                                  const IndexList& theChildren)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    ModelData_JSONDocument::Value anElement = aDoc.CreateElement (theAssembly, theIndex, "assembly");
    aDoc.Attributes (anElement, theAttributes);
    // Children are given by number and not nested: the elements form one flat array, whatever the
    // depth of the assemblies.
    aDoc.Add (anElement, "children", aDoc.Indices (theChildren));
    aDoc.myElements.PushBack (anElement, aDoc.Allocator());
}

void ModelData_JSONModelFormatter::WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                                                  const ModelData_FileModel::SGEAttributes& theAttributes,
                                                  const int& theReference)
{
    ModelData_JSONDocument& aDoc = *myDocument;
    ModelData_JSONDocument::Value anElement = aDoc.CreateElement (theInstance, theIndex, "instance");
    aDoc.Attributes (anElement, theAttributes);
    // Unlike the optional attributes, the reference is written whatever its value, so a negative
    // number also appears in the file.
    aDoc.Add (anElement, "ref", theReference);
    // HasTransformation must be asked first: Transformation stores an identity in an instance that
    // has none, so writing would change the model. On a null instance it throws.
    if (!theInstance.IsNull() && theInstance.HasTransformation()) {
        const gp_Trsf& aTrsf = theInstance.Transformation();
        // This is the matrix without the scale factor, which is written separately below; the
        // plain vectorial part would have it multiplied in.
        const gp_Mat& aRotation = aTrsf.HVectorialPart();
        const gp_XYZ& aMove = aTrsf.TranslationPart();
        // A factor within about 1e-9 of 1 is written as exactly 1, so rounding noise does not look
        // like a scale: 1.0000000005 becomes 1, while 1.001 stays.
        const double aScale = std::fabs (aTrsf.ScaleFactor() - 1.) <= 9.999999999999999e-10 ? 1. : aTrsf.ScaleFactor();
        // Sixteen numbers, row by row, with the translation in the fourth column and the scale in
        // the last place. A move by (10, 20, 30) with scale 2 and no rotation gives 1, 0, 0, 10,
        // 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 2.
        aDoc.Add (anElement, "transformation",
                  aDoc.Numbers ({ aRotation (1, 1), aRotation (1, 2), aRotation (1, 3), aMove.X(),
                                  aRotation (2, 1), aRotation (2, 2), aRotation (2, 3), aMove.Y(),
                                  aRotation (3, 1), aRotation (3, 2), aRotation (3, 3), aMove.Z(),
                                  0., 0., 0., aScale }));
    }
    aDoc.myElements.PushBack (anElement, aDoc.Allocator());
}

void ModelData_JSONModelFormatter::EndSceneGraph()
{
    ModelData_JSONDocument& aDoc = *myDocument;
    // The elements go into the graph before the graph goes into the root; after the second move
    // myGraph is null and could take no member.
    aDoc.Add (aDoc.myGraph, "array", std::move (aDoc.myElements));
    aDoc.Add (aDoc.myRoot, "graph", std::move (aDoc.myGraph));
    aDoc.myGraph.SetObject();
}

} // namespace internal
} // namespace velto
