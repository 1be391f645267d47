// The file model's writing and reading drivers through a formatter that
// remembers what it is given and a parser that hands it back.
#include <ModelData_FileModel.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_ModelParser.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BoundingBoxProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_WriterParameters.hxx>
#include <ModelData_WriterParametersImpl.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include <tbb/task_arena.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ModelData_FileModelTestTools {

using namespace velto;
using velto::internal::ModelData_FileModel;
using velto::internal::ModelData_FormatterSettings;
using velto::internal::ModelData_ModelFormatter;
using velto::internal::ModelData_ModelParser;
typedef ModelData_FileModel::IndexList IndexList;

//! What a memory formatter takes and a memory parser gives back.
struct Records
{
    // Kept apart from the version a MemoryParser is told to use, so that records written as 510
    // can be read as an older file.
    int                                        myVersion = 0;
    ModelData_FileModel::Header                myHeader;
    IndexList                                  myRoots;
    // Shared pointers: a copy of Records refers to the same element records, and a change made
    // through the copy is seen in the original.
    ModelData_ModelParser::SceneGraphRecords   myElements;
    ModelData_ModelParser::ColorRecords        myColors;
    ModelData_ModelParser::MaterialRecords     myMaterials;
    ModelData_ModelParser::AppearanceRecords   myAppearances;
    ModelData_ModelParser::BRepRecords         myBReps;
    ModelData_ModelParser::PropertyRecords     myTables;
    ModelData_ModelParser::LayerRecords        myLayers;
    ModelData_ModelParser::TextureRecords      myTextures;
    ModelData_ModelParser::PolyRecords         myPolys;
};

//! Remembers the call sequence and turns what it is given into records.
class MemoryFormatter : public ModelData_ModelFormatter
{
public:
    // The first call of a write. It is const, which is why myCalls has to be mutable.
    FormatterSettings Settings() const override { myCalls.push_back ("Settings"); return mySettings; }
    void WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader) override
    {
        Call ("WriteHeader");
        myRecords.myVersion = theVersion;
        myRecords.myHeader = theHeader;
    }

    void BeginSceneGraph (const IndexList& theRoots, unsigned long theCount) override { Call ("BeginSceneGraph", theCount); myRecords.myRoots = theRoots; }
    // Representations are given as indices, not objects: the reader has to resolve them through
    // its own map.
    void WritePart (const ModelData_Part& thePart, const int& theIndex, const ModelData_FileModel::SGEAttributes& theAttributes,
                    const IndexList& theReps) override
    {
        Call ("WritePart");
        auto aRecord = std::make_shared<ModelData_FileModel::Part>();
        Fill (*aRecord, thePart, theIndex, theAttributes);
        aRecord->Representations = theReps;
        myRecords.myElements.push_back (aRecord);
    }
    void WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const IndexList& theChildren) override
    {
        Call ("WriteAssembly");
        auto aRecord = std::make_shared<ModelData_FileModel::Assembly>();
        Fill (*aRecord, theAssembly, theIndex, theAttributes);
        // The children are the indices of the assembly's instances, which the writer numbered
        // before the assembly.
        aRecord->Instances = theChildren;
        myRecords.myElements.push_back (aRecord);
    }
    void WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                        const ModelData_FileModel::SGEAttributes& theAttributes, const int& theReference) override
    {
        Call ("WriteInstance");
        auto aRecord = std::make_shared<ModelData_FileModel::Instance>();
        Fill (*aRecord, theInstance, theIndex, theAttributes);
        aRecord->Reference = theReference;
        // The pointer stays empty for an instance that is not moved, so the reader can tell "no
        // transformation" from an identity.
        if (theInstance.HasTransformation()) {
            aRecord->Transformation.reset (new ModelData_Transformation (theInstance.Transformation()));
        }
        myRecords.myElements.push_back (aRecord);
    }
    void EndSceneGraph() override { Call ("EndSceneGraph"); }

    void BeginColors (unsigned long theCount) override { Call ("BeginColors", theCount); }
    // Builds a new object from the colour value. The record shares nothing with the model written,
    // so a round trip cannot pass by handing back the original object.
    void Write (const ModelData_ColorObject& theColor, const int& theIndex) override
    {
        Call ("Color");
        myRecords.myColors.emplace_back (ModelData_ColorObject (theColor.Get()), Record<ModelData_FileModel::Object> (theIndex));
    }
    void EndColors() override { Call ("EndColors"); }
    void BeginMaterials (unsigned long theCount) override { Call ("BeginMaterials", theCount); }
    void Write (const ModelData_MaterialObject& theMaterial, const int& theIndex) override
    {
        Call ("Material");
        myRecords.myMaterials.emplace_back (ModelData_MaterialObject (theMaterial.Value()), Record<ModelData_FileModel::Object> (theIndex));
    }
    void EndMaterials() override { Call ("EndMaterials"); }
    void BeginAppearances (unsigned long theCount) override { Call ("BeginAppearances", theCount); }
    // Stores an empty appearance and the three kinds of index beside it; the read has to fill the
    // object from them. An appearance that comes back with its colour therefore proves that the
    // indices were resolved.
    void Write (const ModelData_Appearance&, const int& theIndex, const int& theColor, const int& theMaterial,
                const IndexList& theTextures) override
    {
        Call ("Appearance");
        ModelData_FileModel::Appearance aRecord = Record<ModelData_FileModel::Appearance> (theIndex);
        aRecord.GenericColor = theColor;
        aRecord.Material = theMaterial;
        aRecord.Textures = theTextures;
        myRecords.myAppearances.emplace_back (ModelData_Appearance (ModelData_BaseObject::initialized()), aRecord);
    }
    void EndAppearances() override { Call ("EndAppearances"); }

    void BeginBReps (unsigned long theCount) override { Call ("BeginBReps", theCount); }
    // Opens a record that WriteShapeData and the subshape calls extend through back(), so they
    // must come after this call and before the next BeginBRep. The bodies are left out of the new
    // representation; only the name is copied.
    void BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex, const boost::uuids::uuid&) override
    {
        Call ("BeginBRep");
        ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
        aRep.SetName (theRep.Name());
        myRecords.myBReps.emplace_back (aRep, Record<ModelData_FileModel::BRepRepresentation> (theIndex));
    }
    // Copies theSize bytes into a string of its own, since the pointer need not stay valid after
    // the call. The roots are the references that find the bodies again in that data.
    void WriteShapeData (const RefVector& theBodies, const char* theData, unsigned long theSize) override
    {
        Call ("WriteShapeData");
        myRecords.myBReps.back().second.Roots.assign (theBodies.begin(), theBodies.end());
        myRecords.myBReps.back().second.Data = std::make_shared<ModelData_FileModel::BRepRepresentation::DataBuffer> (std::string (theData, theSize));
    }
    void BeginSubshapes (unsigned long theCount) override { Call ("BeginSubshapes", theCount); }
    // The reference ties name and attributes to a shape inside the stored data. The shape itself
    // is not kept.
    void Write (const internal::ModelData_ShapeStorage::RefType& theRef, ModelData_ShapeType theType, const Base_UTF16String& theName,
                const ModelData_FileModel::ShapeAttributes& theAttributes) override
    {
        Call ("Subshape");
        ModelData_FileModel::BRepRepresentation::Subshape aSubshape;
        aSubshape.Ref = theRef;
        aSubshape.Type = theType;
        aSubshape.Name = theName;
        aSubshape.Attributes = theAttributes;
        myRecords.myBReps.back().second.Subshapes.push_back (aSubshape);
    }
    void EndSubshapes() override { Call ("EndSubshapes"); }
    void BeginBRepPresentation (unsigned long theCount) override { Call ("BeginBRepPresentation", theCount); }
    // The count is taken but not logged, so the call sequence shows this name without a number.
    void BeginBodyPresentation (const ModelData_Body&, unsigned long) override { Call ("BeginBodyPresentation"); }
    void WriteShapePresentation (const internal::X3DRendering_X3DGeometryNode&, const int&,
                                 const internal::X3DRendering_X3DGeometryNode*) override { Call ("WriteShapePresentation"); }
    void EndBodyPresentation (const ModelData_Body&) override { Call ("EndBodyPresentation"); }
    void EndBRepPresentation() override { Call ("EndBRepPresentation"); }
    void EndBRep() override { Call ("EndBRep"); }
    void EndBReps() override { Call ("EndBReps"); }

    void BeginPolys (unsigned long theCount) override { Call ("BeginPolys", theCount); }
    // Like BeginBRep, opens the record that the following provider calls extend. The poly
    // representation in it is empty.
    void BeginPoly (const ModelData_PolyRepresentation&, const int& theIndex,
                    const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters, const boost::uuids::uuid&) override
    {
        Call ("BeginPoly");
        ModelData_FileModel::PolyRepresentation aRecord = Record<ModelData_FileModel::PolyRepresentation> (theIndex);
        aRecord.Parameters = theParameters;
        myRecords.myPolys.emplace_back (ModelData_PolyRepresentation (ModelData_BaseObject::initialized()), aRecord);
    }
    void BeginPolyProviders (unsigned long theCount) override { Call ("BeginPolyProviders", theCount); }
    // Keeps the index of the B-rep and the mesher parameters, which is what a reader needs to make
    // the mesh again.
    void WriteBRepTriangulationProvider (const int& theBRep, const ModelAlgo_BRepMesherParameters& theParameters) override
    {
        Call ("Provider");
        ModelData_FileModel::PolyRepresentation::BRepTriangulationProvider aProvider;
        aProvider.BRep = theBRep;
        aProvider.Parameters = theParameters;
        myRecords.myPolys.back().second.Providers.push_back (aProvider);
    }
    void EndPolyProviders() override { Call ("EndPolyProviders"); }
    void BeginPolyShapeList (unsigned long theCount) override { Call ("BeginPolyShapeList", theCount); }
    // Mesh data is only noted in the call list. A poly representation read back from these records
    // has its providers, but no stored shapes.
    void Write (const ModelData_PolyVertexSet&, const int&, const internal::X3DRendering_X3DGeometryNode&) override { Call ("VertexSet"); }
    void EndPolyShapeList() override { Call ("EndPolyShapeList"); }
    void EndPoly() override { Call ("EndPoly"); }
    void EndPolys() override { Call ("EndPolys"); }

    void BeginProperties (unsigned long theCount) override { Call ("BeginProperties", theCount); }
    // Starts an empty table; the providers and the WriteProperty calls after it go to the last
    // table in the list. The logged count is theSize.
    void BeginPropertyTable (const ModelData_PropertyTable&, const int& theIndex, unsigned long theSize,
                             const boost::uuids::uuid&) override
    {
        Call ("BeginPropertyTable", theSize);
        myRecords.myTables.emplace_back (ModelData_PropertyTable (ModelData_BaseObject::initialized()),
                               Record<ModelData_FileModel::PropertyTable> (theIndex));
    }
    void BeginPropertyProviders (unsigned long theCount) override { Call ("BeginPropertyProviders", theCount); }
    // The provider is made without an element. The index beside it lets the read bind it to the
    // element it measures.
    void WriteBoundingBoxProvider (const int& theElement) override
    {
        Call ("BoundingBoxProvider");
        myRecords.myTables.back().second.Providers.emplace_back (std::make_shared<ModelData_BoundingBoxProvider>(), theElement);
    }
    void WriteValidationPropertyProvider (const int&, int) override { Call ("ValidationProvider"); }
    void EndPropertyProviders() override { Call ("EndPropertyProviders"); }
    void BeginPropertyItems (unsigned long theCount) override { Call ("BeginPropertyItems", theCount); }
    // Here and in the overloads below, the value goes into the record's own table with its type
    // unchanged, so no conversion to text can blur a comparison after reading.
    void WriteProperty (const Base_UTF16String& theName, int theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void WriteProperty (const Base_UTF16String& theName, long theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void WriteProperty (const Base_UTF16String& theName, float theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void WriteProperty (const Base_UTF16String& theName, double theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue) override { Call ("Property"); myRecords.myTables.back().first.Add (theName, theValue); }
    void EndPropertyItems() override { Call ("EndPropertyItems"); }
    void EndPropertyTable() override { Call ("EndPropertyTable"); }
    void EndProperties() override { Call ("EndProperties"); }

    // The PMI calls down to EndPMITableItems leave nothing but their names, and the memory parser
    // accordingly gives back no PMI records.
    void BeginPMITableItems (unsigned long theCount) override { Call ("BeginPMITableItems", theCount); }
    void BeginPMITable (const ModelData_PMITable&, const int&, const boost::uuids::uuid&) override { Call ("BeginPMITable"); }
    void BeginPMIDataItems (unsigned long theCount) override { Call ("BeginPMIDataItems", theCount); }
    void BeginPMIData (const ModelData_PMIData&, const int&, const int&) override { Call ("BeginPMIData"); }
    void BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement&, const int&, const int&) override { Call ("BeginPMIGraphicalElement"); }
    void BeginPMIGraphicalElementComponents (unsigned long) override { Call ("BeginPMIGraphicalElementComponents"); }
    void WritePMIComponent (const ModelData_PMIOutlinedComponent&) override { Call ("PMIComponent"); }
    void WritePMIComponent (const ModelData_PMITextComponent&) override { Call ("PMIComponent"); }
    void WritePMIComponent (const ModelData_PMITriangulatedComponent&) override { Call ("PMIComponent"); }
    void EndPMIGraphicalElementComponents() override { Call ("EndPMIGraphicalElementComponents"); }
    void EndPMIGraphicalElement() override { Call ("EndPMIGraphicalElement"); }
    void EndPMIData() override { Call ("EndPMIData"); }
    void EndPMIDataItems() override { Call ("EndPMIDataItems"); }
    void BeginPMISavedViewItems (unsigned long theCount) override { Call ("BeginPMISavedViewItems", theCount); }
    void Write (const ModelData_PMISavedView&, const IndexList&) override { Call ("SavedView"); }
    void EndPMISavedViewItems() override { Call ("EndPMISavedViewItems"); }
    void BeginPMIPlanes (unsigned long theCount) override { Call ("BeginPMIPlanes", theCount); }
    void Write (const ModelData_PMIPlane&, const int&, const IndexList&) override { Call ("Plane"); }
    void EndPMIPlanes() override { Call ("EndPMIPlanes"); }
    void EndPMITable() override { Call ("EndPMITable"); }
    void EndPMITableItems() override { Call ("EndPMITableItems"); }

    void BeginLayers (unsigned long theCount) override { Call ("BeginLayers", theCount); }
    // Keeps the indices of the layer's members. A read as version 506 depends on this list; later
    // versions go by the lists held by the elements.
    void Write (const ModelData_Layer& theLayer, const int& theIndex, const IndexList& theElements) override
    {
        Call ("Layer");
        ModelData_FileModel::Layer aRecord = Record<ModelData_FileModel::Layer> (theIndex);
        aRecord.Elements = theElements;
        myRecords.myLayers.emplace_back (ModelData_Layer (theLayer.Name()), aRecord);
    }
    void EndLayers() override { Call ("EndLayers"); }
    void BeginTextures (unsigned long theCount) override { Call ("BeginTextures", theCount); }
    void Write (const ModelData_FileTexture& theTexture, const int& theIndex) override
    {
        Call ("FileTexture");
        myRecords.myTextures.emplace_back (ModelData_FileTexture (theTexture.FilePath()), Record<ModelData_FileModel::Object> (theIndex));
    }
    // Pixmap textures are logged but not recorded; only file textures can come back through the
    // parser.
    void Write (const ModelData_PixMapTexture&, const int&) override { Call ("PixMapTexture"); }
    void EndTextures() override { Call ("EndTextures"); }

    // Nothing is opened: reporting success lets a write go on without touching the disk.
    bool DoOpenFile (const Base_UTF16String&) override { return true; }
    bool DoCloseFile() override { return true; }

    //! The calls, a count after the Begin calls that take one.
    std::string Sequence() const
    {
        // A blank follows every call, the last one too, so searches can use it to mark the end of
        // a name: "BeginBRep " does not match "BeginBReps(0) ".
        std::string aText;
        for (const std::string& aCall : myCalls) {
            aText += aCall + " ";
        }
        return aText;
    }

    // Has to be changed before the write starts, because the writer asks for it once, ahead of the
    // header.
    FormatterSettings                mySettings;
    mutable std::vector<std::string> myCalls;
    Records                          myRecords;

private:
    void Call (const std::string& theName) { myCalls.push_back (theName); }
    void Call (const std::string& theName, unsigned long theCount) { myCalls.push_back (theName + "(" + std::to_string (theCount) + ")"); }

    // Makes a record of any kind that carries an index and otherwise its default values; the
    // callers add the rest.
    template <typename R>
    static R Record (int theIndex)
    {
        R aRecord;
        aRecord.Index = theIndex;
        return aRecord;
    }

    // Copies what parts, assemblies and instances have in common; each Write method then adds its
    // own links.
    static void Fill (ModelData_FileModel::SceneGraphElement& theRecord, const ModelData_SceneGraphElement& theElement,
                      int theIndex, const ModelData_FileModel::SGEAttributes& theAttributes)
    {
        theRecord.Index = theIndex;
        theRecord.Name = theElement.Name();
        theRecord.Attributes = theAttributes;
    }
};

//! Hands back what a memory formatter took, for a given file version.
class MemoryParser : public ModelData_ModelParser
{
public:
    // The base class gets an empty path, since nothing is read from a file.
    MemoryParser (const Records& theSource, int theVersion)
    : ModelData_ModelParser (Base_UTF16String()), mySource (theSource)
    {
        // Sets the version inherited from the base class, whatever version the records were
        // written with. That is how one set of records can stand for files of different ages.
        myVersion = theVersion;
    }

    int Format() const override { return 1; }
    bool ParseHeader (int& theVersion, ModelData_FileModel::Header& theHeader) override
    {
        theVersion = mySource.myVersion;
        theHeader = mySource.myHeader;
        return true;
    }
    // Copies the lists, but the shared pointers and model objects in them still lead to those of
    // the source.
    void Parse (SceneGraphRecords& theElements, IndexList& theRoots) override
    {
        theElements = mySource.myElements;
        theRoots = mySource.myRoots;
    }
    void Parse (ColorRecords& theColors) override { theColors = mySource.myColors; }
    void Parse (MaterialRecords& theMaterials) override { theMaterials = mySource.myMaterials; }
    void Parse (AppearanceRecords& theAppearances) override { theAppearances = mySource.myAppearances; }
    void Parse (BRepRecords& theBReps, const Base_ProgressStatus&) override { theBReps = mySource.myBReps; }
    void Parse (PolyRecords& thePolys, const Base_ProgressStatus&) override { thePolys = mySource.myPolys; }
    void Parse (PropertyRecords& theTables) override { theTables = mySource.myTables; }
    // Leaves the list as it was passed in, since the formatter records no PMI.
    void Parse (PMIRecords&) override {}
    void Parse (LayerRecords& theLayers) override { theLayers = mySource.myLayers; }
    void Parse (TextureRecords& theTextures) override { theTextures = mySource.myTextures; }

private:
    // A reference, not a copy: the source records must live as long as the parser is asked for
    // them.
    const Records& mySource;
};

// The file model lives only for this call. A test that wants to look at its map or tables has to
// make its own, as RegistrationNumbersEachObjectOnce does.
void WriteModel (const ModelData_Model& theModel, MemoryFormatter& theFormatter,
                 const ModelData_WriterParameters& theParameters = ModelData_WriterParameters(),
                 const Base_ProgressStatus& theStatus = Base_ProgressStatus())
{
    ModelData_FileModel aFileModel;
    aFileModel.Write (theModel, theFormatter, theParameters, theStatus);
}

// Takes the header straight from the records, without going through ParseHeader. The objects in
// the records are the ones that the read fills, so a second read of the same records would start
// from objects that are no longer empty.
ModelData_Model ReadModel (const Records& theRecords, int theVersion = 510)
{
    ModelData_Model aModel;
    ModelData_FileModel aFileModel;
    auto aParser = std::make_shared<MemoryParser> (theRecords, theVersion);
    aFileModel.Read (aParser, theRecords.myHeader, aModel, Base_ProgressStatus());
    return aModel;
}

// The volume properties are computed with density 1, so the mass is the volume: 6 for a box of 1
// by 2 by 3.
double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

// Pins the order of the sections and that none is skipped when its table is empty. A formatter may
// therefore count on every Begin and End pair being called, with 0 as the count.
TEST (ModelData_FileModelTest, EmptyModelGivesEverySection)
{
    MemoryFormatter aFormatter;
    WriteModel (ModelData_Model (Base_UTF16String ("empty")), aFormatter);
    EXPECT_EQ (aFormatter.Sequence(),
               "Settings WriteHeader BeginColors(0) EndColors BeginMaterials(0) EndMaterials BeginAppearances(0) "
               "EndAppearances BeginBReps(0) EndBReps BeginPolys(0) EndPolys BeginProperties(0) EndProperties "
               "BeginPMITableItems(0) EndPMITableItems BeginSceneGraph(0) EndSceneGraph BeginLayers(0) EndLayers "
               "BeginTextures(0) EndTextures ");
    EXPECT_EQ (aFormatter.myRecords.myVersion, 510);
    // Ten tables, all of size 0. The header lists every table's size even when nothing was
    // registered.
    EXPECT_EQ (aFormatter.myRecords.myHeader.TableSizes, std::vector<int32_t> (10, 0));
    EXPECT_EQ (aFormatter.myRecords.myHeader.Generator, Base_UTF16String ("CAD Tornavell 3.7.0"));
    EXPECT_EQ (aFormatter.myRecords.myHeader.Name, Base_UTF16String ("empty"));
    EXPECT_TRUE (aFormatter.myRecords.myRoots.empty());
}

TEST (ModelData_FileModelTest, DeterministicHeader)
{
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    // The default settings are shared by the whole process, so the option is switched off again
    // right after the two writes and before any check.
    aSettings->SetValue (Base_Settings::Writer_DeterministicWrite, true);
    MemoryFormatter aFirst, aSecond;
    WriteModel (ModelData_Model(), aFirst);
    WriteModel (ModelData_Model(), aSecond);
    aSettings->SetValue (Base_Settings::Writer_DeterministicWrite, false);
    // With the option on, the two header fields that would differ from run to run are fixed: the
    // time is -1 and the identifier is nil.
    EXPECT_EQ (aFirst.myRecords.myHeader.CreationTime, -1);
    EXPECT_TRUE (aFirst.myRecords.myHeader.Guid.is_nil());
    EXPECT_EQ (aSecond.myRecords.myHeader.CreationTime, -1);

    MemoryFormatter aLive;
    WriteModel (ModelData_Model(), aLive);
    // The counterpart with the option off again: a real time and a real identifier.
    EXPECT_GT (aLive.myRecords.myHeader.CreationTime, 0);
    EXPECT_FALSE (aLive.myRecords.myHeader.Guid.is_nil());
}

//! An assembly with one part instanced twice, a shared appearance and a layer.
struct SampleModel
{
    // Members are built in the order of their declaration, so myBRep exists before myPart takes
    // it. Everything else is linked in the body: the one appearance goes on the part, the assembly
    // and later a face, which gives the tests an object reachable by three ways.
    SampleModel()
    : myModel (Base_UTF16String ("sample")),
      myBRep (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()),
      myPart (myBRep, Base_UTF16String ("box")),
      myAssembly (Base_UTF16String ("top")),
      myAppearance (ModelData_Color (1.f, 0.f, 0.f)),
      myLayer (Base_UTF16String ("visible things"))
    {
        myAppearance.Set (ModelData_MaterialObject (ModelData_Material()));
        myAppearance.Add (ModelData_FileTexture (Base_UTF16String ("wood.png")));
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (10, 0, 0));
        myAssembly.AddInstance (myPart, Base_UTF16String ("first"));
        const ModelData_Instance& aSecond = myAssembly.AddInstance (myPart, Base_UTF16String ("second"));
        // AddInstance returns a const reference, while the transformation must be set on the very
        // instance held by the assembly, hence the cast. Only the second instance is moved, by 10
        // along X.
        const_cast<ModelData_Instance&> (aSecond).SetTransformation (ModelData_Transformation (aMove));
        myPart.SetAppearance (myAppearance);
        myAssembly.SetAppearance (myAppearance);
        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        aTable.Add (Base_UTF16String ("mass"), 2.5);
        aTable.Add (Base_UTF16String ("id"), 42);
        // The provider measures the part, though the table belongs to the assembly, so the element
        // index written for it is not that of the table's owner.
        aTable.AddProvider (std::make_shared<ModelData_BoundingBoxProvider> (myPart));
        myAssembly.AddProperties (aTable);
        // Puts the assembly in the layer; AddLayer below makes the layer known to the model. The
        // tests read both.
        myAssembly.AddToLayer (myLayer);
        myModel.AddRoot (myAssembly);
        myModel.AddLayer (myLayer);

        // The face is taken from the body held by the representation, not from a new box, so that
        // the name and appearance set on it belong to a subshape the representation knows.
        TopExp_Explorer aFaces (static_cast<const TopoDS_Shape&> (myBRep.Get().Element (0)), TopAbs_FACE);
        myFace = aFaces.Current();
        myBRep.SetName (myFace, Base_UTF16String ("top face"));
        myBRep.SetAppearance (myFace, myAppearance);
    }

    ModelData_Model              myModel;
    ModelData_BRepRepresentation myBRep;
    ModelData_Part               myPart;
    ModelData_Assembly           myAssembly;
    ModelData_Appearance         myAppearance;
    ModelData_Layer              myLayer;
    TopoDS_Shape                 myFace;
};

// Children are numbered before what refers to them: the part first, then its instances, then the
// assembly. Later references to a registered object reuse its number, which is what keeps the
// tables free of duplicates.
TEST (ModelData_FileModelTest, RegistrationNumbersEachObjectOnce)
{
    SampleModel aSample;
    ModelData_WriterParameters aParameters;
    aParameters.WriteTextures() = true;
    MemoryFormatter aFormatter;
    ModelData_FileModel aFileModel;
    // Calls Write directly rather than through WriteModel, because the map and the tables of the
    // file model are examined afterwards.
    aFileModel.Write (aSample.myModel, aFormatter, aParameters, Base_ProgressStatus());

    const ModelData_FileModel::RefMap& aMap = aFileModel.Map();
    const int aPart = aMap.Index (aSample.myPart);
    const int anAssembly = aMap.Index (aSample.myAssembly);
    const int anAppearance = aMap.Index (aSample.myAppearance);
    ASSERT_GE (aPart, 0);
    EXPECT_GT (anAssembly, aPart);
    ModelData_Model::ElementIterator anIt (aSample.myAssembly);
    // Both instances must lie strictly between the part and the assembly.
    while (anIt.HasNext()) {
        const int anInstance = aMap.Index (anIt.Next());
        EXPECT_GT (anInstance, aPart);
        EXPECT_LT (anInstance, anAssembly);
    }
    // The shared appearance is registered once; its colour and material follow it.
    EXPECT_EQ (aFileModel.TableIndices (ModelData_FileModel::Appearances).size(), 1u);
    // Registration goes on from an appearance to its colour and then its material, so their
    // numbers are the next two.
    EXPECT_EQ (aMap.Index (aSample.myAppearance.GenericColor()), anAppearance + 1);
    EXPECT_EQ (aMap.Index (aSample.myAppearance.Material()), anAppearance + 2);
    EXPECT_EQ (aFileModel.TableIndices (ModelData_FileModel::Textures).size(), 1u);
    // One part, two instances and one assembly. The part counts once although two instances refer
    // to it.
    EXPECT_EQ (aFileModel.TableIndices (ModelData_FileModel::SceneGraphElements).size(), 4u);
    EXPECT_EQ (aFormatter.myRecords.myHeader.TableSizes[ModelData_FileModel::BReps], 1);

    // Without textures the appearance is written with an empty texture list.
    MemoryFormatter aPlain;
    // WriteModel's default parameters leave textures out. The table must then be empty and the
    // appearance must hold no index into it, or a reader would look for an object that was not
    // written.
    WriteModel (aSample.myModel, aPlain);
    EXPECT_EQ (aPlain.myRecords.myHeader.TableSizes[ModelData_FileModel::Textures], 0);
    ASSERT_EQ (aPlain.myRecords.myAppearances.size(), 1u);
    EXPECT_TRUE (aPlain.myRecords.myAppearances[0].second.Textures.empty());
}

// When reading, the indices come from the file, so the map must cope with a repeated or an unknown
// one. A repeated index is refused and the first object stays. An object that was not registered
// has index -1, and asking for an unknown index throws.
TEST (ModelData_FileModelTest, RefMapReadingSideKeepsTheFirstObject)
{
    ModelData_FileModel::RefMap aMap;
    const ModelData_Layer aFirst (Base_UTF16String ("first")), aSecond (Base_UTF16String ("second"));
    EXPECT_TRUE (aMap.Register (7, aFirst));
    EXPECT_FALSE (aMap.Register (7, aSecond));
    EXPECT_EQ (aMap.Object (7).Name(), Base_UTF16String ("first"));
    EXPECT_EQ (aMap.Index (aSecond), -1);
    EXPECT_THROW (aMap.Object (8), std::out_of_range);
}

// Only some provider kinds have a call of their own in the formatter. Another kind is run while
// objects are registered, and what it adds is written as ordinary properties.
TEST (ModelData_FileModelTest, ProvidersOfOtherKindsAreFlushedAtRegistration)
{
    // Adds one integer property, so a table of size 1 in the records can only come from this
    // provider having run.
    class ConstantProvider : public ModelData_PropertyTable::Provider
    {
    public:
        void Feed (ModelData_PropertyTable& theTable) const override { theTable.Add (Base_UTF16String ("computed"), 7); }
    };
    ModelData_Model aModel;
    ModelData_Part aPart (Base_UTF16String ("p"));
    ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
    aTable.AddProvider (std::make_shared<ConstantProvider>());
    aPart.AddProperties (aTable);
    aModel.AddRoot (aPart);
    MemoryFormatter aFormatter;
    WriteModel (aModel, aFormatter);
    ASSERT_EQ (aFormatter.myRecords.myTables.size(), 1u);
    EXPECT_EQ (aFormatter.myRecords.myTables[0].first.Size(), 1u);
    // The provider section is still written, with a count of 0, since the provider has already
    // been turned into a value.
    EXPECT_NE (aFormatter.Sequence().find ("BeginPropertyProviders(0)"), std::string::npos);
}

// Writes the sample, reads the records back and follows every link again: root to instances,
// instance to part, part to appearance and shape, face to name, assembly to properties and layer.
TEST (ModelData_FileModelTest, RoundTripThroughTheDrivers)
{
    SampleModel aSample;
    ModelData_WriterParameters aParameters;
    aParameters.WriteTextures() = true;
    MemoryFormatter aFormatter;
    WriteModel (aSample.myModel, aFormatter, aParameters);

    const ModelData_Model aRead = ReadModel (aFormatter.myRecords);
    ModelData_Model::ElementIterator aRoots (aRead);
    ASSERT_TRUE (aRoots.HasNext());
    const ModelData_SceneGraphElement& aRoot = aRoots.Next();
    // The sample has one root. The part must not turn up as a second one, although it has its own
    // record in the same table.
    EXPECT_FALSE (aRoots.HasNext());
    ASSERT_EQ (aRoot.TypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_EQ (aRoot.Name(), Base_UTF16String ("top"));

    // Both instances share one part, the second is moved.
    std::vector<ModelData_Instance> anInstances;
    ModelData_Model::ElementIterator aChildren (aRoot);
    while (aChildren.HasNext()) {
        const ModelData_SceneGraphElement& aChild = aChildren.Next();
        ASSERT_EQ (aChild.TypeId(), ModelData_Instance::GetTypeId());
        anInstances.push_back (static_cast<const ModelData_Instance&> (aChild));
    }
    ASSERT_EQ (anInstances.size(), 2u);
    // Compares the objects behind the handles, not their contents: two equal copies of the part
    // would fail.
    EXPECT_EQ (anInstances[0].Reference().Impl(), anInstances[1].Reference().Impl());
    EXPECT_FALSE (anInstances[0].HasTransformation());
    ASSERT_TRUE (anInstances[1].HasTransformation());
    EXPECT_NEAR (static_cast<const gp_Trsf&> (anInstances[1].Transformation()).TranslationPart().X(), 10., 1e-12);

    // The shared appearance: one object, its colour and texture resolved.
    const ModelData_SceneGraphElement aReference = anInstances[0].Reference();
    const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aReference);
    // Same idea for the appearance: part and assembly must end up with one object, not with two of
    // equal colour.
    EXPECT_EQ (aPart.Appearance().Impl(), aRoot.Appearance().Impl());
    EXPECT_EQ (aPart.Appearance().GenericColor().Get(), ModelData_Color (1.f, 0.f, 0.f));
    EXPECT_EQ (aPart.Appearance().TextureSet().NumberOfTextures(), 1u);

    // The B-rep comes back lazily, with its subshape attributes.
    const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
    ASSERT_FALSE (aBRep.IsNull());
    // Asking for the bodies is what makes the representation decode its stored data.
    const ModelData_BodyList& aBodies = aBRep.Get();
    ASSERT_EQ (aBodies.Size(), 1u);
    // 1 * 2 * 3 = 6 shows that the shape came back with its dimensions, not just as some solid.
    EXPECT_NEAR (Volume (static_cast<const TopoDS_Shape&> (aBodies.Element (0))), 6., 1e-9);
    EXPECT_EQ (aBRep.NumberOfSubshapes(), aSample.myBRep.NumberOfSubshapes());
    // Without the flag the check on the appearance would pass unnoticed if the named face never
    // came up in the loop.
    bool isNamedFaceFound = false;
    ModelData_BRepRepresentation::SubshapeIterator aSubshapes (aBRep);
    while (aSubshapes.HasNext()) {
        const ModelData_Shape& aShape = aSubshapes.Next();
        if (aBRep.Name (aShape) == Base_UTF16String ("top face")) {
            isNamedFaceFound = true;
            // The face had been given the part's appearance, and that sharing must also survive
            // the separate path through the subshape attributes.
            EXPECT_EQ (aBRep.Appearance (aShape).Impl(), aPart.Appearance().Impl());
        }
    }
    EXPECT_TRUE (isNamedFaceFound);

    // Property values, and the bounding-box provider bound to the part again.
    const ModelData_PropertyTable aTable = aRoot.Properties();
    ASSERT_FALSE (aTable.IsNull());
    double aMass = 0.;
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("mass"), aMass));
    // Exact comparison is right here: the double goes through memory records and is not turned
    // into text.
    EXPECT_EQ (aMass, 2.5);

    // Layers from version 507 on: membership from the elements' own lists.
    ModelData_Model::LayerIterator aLayers (aRead);
    ASSERT_TRUE (aLayers.HasNext());
    const ModelData_Layer& aLayer = aLayers.Next();
    EXPECT_TRUE (aLayer.Find (aRoot));
}

TEST (ModelData_FileModelTest, OldVersionsReadLayersAndTexturesInTheirOrder)
{
    SampleModel aSample;
    ModelData_WriterParameters aParameters;
    aParameters.WriteTextures() = true;
    // Up to 506 the layer records list their members; 507 and 508 read no textures.
    for (int aVersion : { 506, 508, 510 }) {
        MemoryFormatter aFormatter; // the records hold the objects a read fills: one write per read
        WriteModel (aSample.myModel, aFormatter, aParameters);
        // The copy still points to the formatter's element records, so the clearing below changes
        // those too. That does no harm, as each pass has its own formatter.
        Records aRecords = aFormatter.myRecords;
        if (aVersion <= 506) {
            // Such files list the layers of no element.
            for (auto& anElement : aRecords.myElements) {
                // With the elements' lists gone, membership at version 506 can come only from the
                // layer record itself; if they stayed, the check below would not tell the two ways
                // apart.
                anElement->Attributes.Layers.clear();
            }
        }
        const ModelData_Model aRead = ReadModel (aRecords, aVersion);
        ModelData_Model::ElementIterator aRoots (aRead);
        const ModelData_SceneGraphElement& aRoot = aRoots.Next();
        ModelData_Model::LayerIterator aLayers (aRead);
        ASSERT_TRUE (aLayers.HasNext()) << aVersion;
        EXPECT_TRUE (aLayers.Next().Find (aRoot)) << aVersion;
        // An appearance read without textures may have no texture set at all, so a null set counts
        // as 0 instead of being asked for its size.
        EXPECT_EQ (aRoot.Appearance().TextureSet().IsNull() ? 0u : aRoot.Appearance().TextureSet().NumberOfTextures(),
                   aVersion >= 509 ? 1u : 0u) << aVersion;
    }
}

TEST (ModelData_FileModelTest, BadIndicesRaiseOutOfRange)
{
    SampleModel aSample;
    MemoryFormatter aGood;
    WriteModel (aSample.myModel, aGood);

    Records aDangling = aGood.myRecords;
    // No object is registered under this index, so resolving the roots must throw rather than drop
    // the entry.
    aDangling.myRoots.push_back (12345);
    EXPECT_THROW (ReadModel (aDangling), std::out_of_range);

    // An index that lands on an object of another kind is refused the same way.
    Records aWrongKind = aGood.myRecords;
    // The index is valid and belongs to a registered material, so only a check of the object's
    // kind can refuse it as a colour.
    aWrongKind.myAppearances[0].second.GenericColor = aWrongKind.myAppearances[0].second.Material;
    EXPECT_THROW (ReadModel (aWrongKind), std::out_of_range);
}

// A damaged shape is not an error of the whole read: the model's structure comes back, and the
// part has a B-rep with no bodies.
TEST (ModelData_FileModelTest, UndecodablePayloadLeavesTheRepresentationEmpty)
{
    SampleModel aSample;
    MemoryFormatter aFormatter;
    WriteModel (aSample.myModel, aFormatter);
    ASSERT_EQ (aFormatter.myRecords.myBReps.size(), 1u);
    std::string& aBytes = aFormatter.myRecords.myBReps[0].second.Data->Data();
    // Keeps the first half of the stored bytes. This works on the buffer inside the record, which
    // the parser then hands out in its damaged form.
    aBytes.resize (aBytes.size() / 2);

    const ModelData_Model aRead = ReadModel (aFormatter.myRecords);
    ModelData_Model::ElementIterator aRoots (aRead);
    ModelData_Model::ElementIterator aChildren (aRoots.Next());
    const ModelData_Instance anInstance = static_cast<const ModelData_Instance&> (aChildren.Next());
    const ModelData_SceneGraphElement aReference = anInstance.Reference();
    const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aReference);
    // The representation itself exists and can be asked for its bodies; the failed decoding shows
    // only as a size of 0 and raises nothing.
    EXPECT_EQ (aPart.BRepRepresentation().Get().Size(), 0u);
}

// A cancelled write still closes what it opened and goes through the remaining sections, so a
// formatter never sees a Begin without its End. Only the B-rep records are cut short.
TEST (ModelData_FileModelTest, CancellationStillWritesEverySection)
{
    ModelData_Model aModel;
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    for (int i = 0; i < 150; ++i) {
        // Every part gets a representation of its own around the same box, so there are 150 to
        // write, not one shared by all.
        aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (aBox), Base_UTF16String ("p")));
    }
    Base_ProgressStatus aStatus;
    // Cancelled before the write begins, so the number of B-reps written shows where the writer
    // first looks at the status.
    aStatus.Cancel();
    MemoryFormatter aFormatter;
    WriteModel (aModel, aFormatter, ModelData_WriterParameters(), aStatus);
    const std::string aSequence = aFormatter.Sequence();
    size_t aBReps = 0;
    // The blank in the search text matters: without it "BeginBReps(" and "BeginBRepPresentation("
    // would be counted as well.
    for (size_t aPos = aSequence.find ("BeginBRep "); aPos != std::string::npos; aPos = aSequence.find ("BeginBRep ", aPos + 1)) {
        ++aBReps;
    }
    // The cancellation is seen after the first representation: one may
    // hold the model's whole shape.
    EXPECT_EQ (aBReps, 1u);
    EXPECT_NE (aSequence.find ("EndBReps BeginPolys(0) EndPolys"), std::string::npos);
    // The scene graph is still announced with its full count, although only one of the
    // representations was written.
    EXPECT_NE (aSequence.find ("BeginSceneGraph(150)"), std::string::npos);
    EXPECT_NE (aSequence.find ("EndTextures"), std::string::npos);
}

// The same provider is written in two ways. If the formatter keeps providers, the link to the
// B-rep and the parameters are stored and no mesh; if not, the provider is run and its mesh is
// stored.
TEST (ModelData_FileModelTest, TriangulationProvidersAreKeptOrMeshed)
{
    const ModelData_BRepRepresentation aBRep (BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    ModelAlgo_BRepMesherParameters aMesher (ModelAlgo_BRepMesherParameters::Coarse, false);
    const ModelData_PolyRepresentation aPoly (aBRep, aMesher, false);
    ModelData_Part aPart (Base_UTF16String ("meshed"));
    aPart.AddRepresentation (aPoly); // the B-rep itself is not a representation of the part

    // A form that keeps providers stores the provider and the B-rep it meshes.
    {
        ModelData_Model aModel;
        aModel.AddRoot (aPart);
        MemoryFormatter aFormatter;
        WriteModel (aModel, aFormatter);
        // The part does not list the B-rep, so it can only have been registered through the
        // provider that meshes it.
        EXPECT_EQ (aFormatter.myRecords.myHeader.TableSizes[ModelData_FileModel::BReps], 1);
        EXPECT_EQ (aFormatter.myRecords.myHeader.TableSizes[ModelData_FileModel::Polys], 1);
        EXPECT_NE (aFormatter.Sequence().find ("BeginPolyProviders(1) Provider EndPolyProviders BeginPolyShapeList(0)"),
                   std::string::npos) << aFormatter.Sequence();

        // Read back, the provider meshes the B-rep on first use.
        const ModelData_Model aRead = ReadModel (aFormatter.myRecords);
        ModelData_Model::ElementIterator aRoots (aRead);
        const ModelData_Part& aReadPart = static_cast<const ModelData_Part&> (aRoots.Next());
        ModelData_Part::RepresentationIterator aReps (aReadPart);
        ASSERT_TRUE (aReps.HasNext());
        const ModelData_Representation& aRep = aReps.Next();
        ASSERT_EQ (aRep.TypeId(), ModelData_PolyRepresentation::GetTypeId());
        // The records hold no mesh, as the shape list was empty, so any shape found here was made
        // by the provider after reading.
        EXPECT_GT (static_cast<const ModelData_PolyRepresentation&> (aRep).Get().Size(), 0u);
    }

    // A form that stores meshes only makes the mesh at registration.
    {
        // A new part and a new poly representation keep this block apart from the one above; both
        // start with a provider that has not run.
        ModelData_Part aCopy (Base_UTF16String ("meshed"));
        aCopy.AddRepresentation (ModelData_PolyRepresentation (aBRep, aMesher, false));
        ModelData_Model aModel;
        aModel.AddRoot (aCopy);
        MemoryFormatter aFormatter;
        aFormatter.mySettings.KeepsProviders = false;
        WriteModel (aModel, aFormatter);
        // The B-rep is still registered (such forms write it as a presentation).
        EXPECT_EQ (aFormatter.myRecords.myHeader.TableSizes[ModelData_FileModel::BReps], 1);
        EXPECT_NE (aFormatter.Sequence().find ("BeginPolyProviders(0) EndPolyProviders BeginPolyShapeList("), std::string::npos);
        // The search before this one accepts any count after the opening bracket; this one rules
        // out 0, so at least one mesh was written.
        EXPECT_EQ (aFormatter.Sequence().find ("BeginPolyShapeList(0)"), std::string::npos) << aFormatter.Sequence();
    }
}

// With these settings the formatter gets geometry to display instead of the stored shape: each
// body is opened, its faces follow one by one and it is closed again.
TEST (ModelData_FileModelTest, PresentationsForFormsWithoutShapeData)
{
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()), Base_UTF16String ("box")));
    MemoryFormatter aFormatter;
    aFormatter.mySettings.WritesShapeData = false;
    aFormatter.mySettings.WritesPresentations = true;
    aFormatter.mySettings.KeepsProviders = false;
    WriteModel (aModel, aFormatter);
    const std::string aSequence = aFormatter.Sequence();
    EXPECT_EQ (aSequence.find ("WriteShapeData"), std::string::npos);
    // A box is one body with six faces, hence a count of 1 and six presentation calls in a row.
    const std::string aFaces = "BeginBRepPresentation(1) BeginBodyPresentation WriteShapePresentation WriteShapePresentation "
                               "WriteShapePresentation WriteShapePresentation WriteShapePresentation WriteShapePresentation "
                               "EndBodyPresentation EndBRepPresentation EndBRep";
    EXPECT_NE (aSequence.find (aFaces), std::string::npos) << aSequence;
}

//! Parts whose B-reps are still to be read, as after a read with delayed
//! conversion: the writer converts them all before it registers any, on
//! several threads when concurrency is on; the result is the same either way.
TEST (ModelData_FileModelTest, PendingBRepsConvertOnceSequentialOrParallel)
{
    // Makes a box of theSize by 1 by 1, whose volume equals theSize, so each part can be
    // recognised by its volume later. The counter is atomic because Feed may run on several
    // threads at once.
    class BoxProvider : public ModelData_BRepRepresentation::Provider
    {
    public:
        BoxProvider (double theSize, std::atomic<int>& theRuns) : mySize (theSize), myRuns (theRuns) {}
        void Feed (ModelData_BRepRepresentation& theRep) const override
        {
            theRep.Add (BRepPrimAPI_MakeBox (mySize, 1., 1.).Solid());
            ++myRuns;
        }
        double            mySize;
        std::atomic<int>& myRuns;
    };
    class PolyProvider : public ModelData_PolyRepresentation::Provider
    {
    public:
        explicit PolyProvider (std::atomic<int>& theRuns) : myRuns (theRuns) {}
        // Adds no shape and only counts, which is enough to see how often the writer asks for it.
        void Feed (ModelData_PolyRepresentation&) const override { ++myRuns; }
        std::atomic<int>& myRuns;
    };
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    // Remembers the process-wide setting so that it can be put back after each write; true is the
    // fallback if it has no value.
    const bool isConcurrent = aSettings->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    // Indexed by isParallel: 0 holds the sequential run, 1 the parallel one.
    std::vector<double> aVolumes[2];
    for (const bool isParallel : { false, true }) {
        // Declared before the model, so the counters are destroyed after it: the providers in the
        // model hold references to them.
        std::atomic<int> aBRepRuns (0), aPolyRuns (0);
        ModelData_Model    aModel;
        ModelData_Assembly aRoot (Base_UTF16String ("root"));
        const int aNbParts = 24;
        for (int i = 0; i < aNbParts; ++i) {
            ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
            // Sizes run from 1 for i = 0 to 24 for i = 23.
            aBRep.AddProvider (std::make_shared<BoxProvider> (1. + i, aBRepRuns));
            ModelData_PolyRepresentation aPoly ((ModelData_BaseObject::initialized()));
            aPoly.AddProvider (std::make_shared<PolyProvider> (aPolyRuns));
            const ModelData_Part aPart (aBRep, aPoly, Base_UTF16String ("part"));
            // Each part twice: converted once all the same.
            aRoot.AddInstance (aPart, Base_UTF16String ("first"));
            aRoot.AddInstance (aPart, Base_UTF16String ("second"));
        }
        aModel.AddRoot (aRoot);
        aSettings->SetValue (Base_Settings::Common_ConcurrentMode, isParallel);
        MemoryFormatter aFormatter;
        WriteModel (aModel, aFormatter);
        // Put back before the checks and the read, so only the write runs under the chosen mode.
        aSettings->SetValue (Base_Settings::Common_ConcurrentMode, isConcurrent);
        // 24 runs for 48 instances: neither the second instance nor a second thread may convert a
        // representation again.
        EXPECT_EQ (aBRepRuns, aNbParts) << isParallel;
        EXPECT_EQ (aPolyRuns, aNbParts) << isParallel; // the poly providers run at registration, as before
        const ModelData_Model aRead = ReadModel (aFormatter.myRecords);
        ModelData_Model::ElementIterator aRoots (aRead);
        ASSERT_TRUE (aRoots.HasNext());
        // Goes through the instances, so each part is visited twice and 24 parts give 48 volumes.
        for (ModelData_Model::ElementIterator anIt (aRoots.Next()); anIt.HasNext();) {
            const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (anIt.Next());
            const ModelData_SceneGraphElement aReference = anInstance.Reference();
            const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aReference);
            aVolumes[isParallel].push_back (Volume (aPart.BRepRepresentation().Get().ToOCC()));
        }
        ASSERT_EQ (aVolumes[isParallel].size(), static_cast<size_t> (2 * aNbParts));
        // The last instance refers to the last part, whose box measures 24 by 1 by 1.
        EXPECT_NEAR (aVolumes[isParallel].back(), aNbParts, 1e-9);
    }
    // Compared exactly and in order: running in parallel may change neither a shape nor the place
    // it takes in the records.
    EXPECT_EQ (aVolumes[0], aVolumes[1]);
}

TEST (ModelData_FileModelTest, ShapeDataIsTheSameSequentialOrParallel)
{
    // More representations than one batch of the parallel storing, each
    // shape of its own size: the records, blobs included, are the same on
    // one thread and on eight.
    ModelData_Model aModel;
    // Boxes and cylinders take turns and their sizes grow with i, so no two shapes are equal. If
    // two results were swapped between threads, the blobs would differ.
    for (int i = 0; i < 230; ++i) {
        const TopoDS_Shape aShape = i % 2 == 0 ? BRepPrimAPI_MakeBox (1. + i, 2., 3.).Shape()
                                               : BRepPrimAPI_MakeCylinder (1. + 0.01 * i, 5.).Shape();
        aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (aShape), Base_UTF16String ("p")));
    }
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    const bool isConcurrent = aSettings->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    // Takes the time and the identifier out of the question, so that two writes of one model can
    // be compared.
    aSettings->SetValue (Base_Settings::Writer_DeterministicWrite, true);
    std::vector<std::string> aWritten[2];
    for (const bool isParallel : { false, true }) {
        aSettings->SetValue (Base_Settings::Common_ConcurrentMode, isParallel);
        MemoryFormatter aFormatter;
        // The arena sets how many threads may work on the write, one or eight, independently of
        // how many processors the machine offers; the setting above decides whether the writer
        // runs in parallel at all.
        tbb::task_arena (isParallel ? 8 : 1).execute ([&] { WriteModel (aModel, aFormatter); });
        // The call order comes first in the list, so a section written out of turn fails the test
        // even if the blobs agree.
        aWritten[isParallel].push_back (aFormatter.Sequence());
        for (const auto& aRecord : aFormatter.myRecords.myBReps) {
            ASSERT_TRUE (aRecord.second.Data);
            aWritten[isParallel].push_back (aRecord.second.Data->Data());
            // The blob alone is not enough: these three numbers say which shape in it is the body,
            // so they must agree as well.
            for (const auto& aRoot : aRecord.second.Roots) {
                aWritten[isParallel].push_back (std::to_string (aRoot.myShape) + " " + std::to_string (aRoot.myLocation) + " "
                                                + std::to_string (aRoot.myOrientation));
            }
        }
    }
    aSettings->SetValue (Base_Settings::Common_ConcurrentMode, isConcurrent);
    aSettings->SetValue (Base_Settings::Writer_DeterministicWrite, false);
    // One call sequence, then a blob and one root for each of the 230 single-body shapes: 1 + 2 *
    // 230 = 461. A missing blob or an extra root would be caught here before the lists are
    // compared.
    ASSERT_EQ (aWritten[0].size(), 1u + 2u * 230u);
    // Compared inside EXPECT_TRUE so that a failure reports only the result and does not print
    // hundreds of blobs.
    EXPECT_TRUE (aWritten[0] == aWritten[1]);
}

} // namespace ModelData_FileModelTestTools
