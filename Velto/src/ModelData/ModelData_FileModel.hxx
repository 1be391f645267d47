#ifndef _ModelData_FileModel_HeaderFile
#define _ModelData_FileModel_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_ShapeStorage.hxx>
#include <ModelData_ShapeType.hxx>
#include <ModelData_Transformation.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <Standard_Handle.hxx>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {

class Base_ProgressStatus;
class Base_ReaderParameters;
class ModelData_Assembly;
class ModelData_BRepRepresentation;
class ModelData_Instance;
class ModelData_Model;
class ModelData_Part;
class ModelData_PMITable;
class ModelData_PolyRepresentation;
class ModelData_PolyShapeList;
class ModelData_PolyVertexSet;
class ModelData_RefPropertyProvider;
class ModelData_Representation;
class ModelData_SceneGraphElement;
class ModelData_WriterParameters;

namespace internal {

class ModelData_BaseObjectImpl;
class ModelData_ModelFormatter;
class ModelData_ModelParser;
class X3DRendering_X3DGeometryNode;
struct ModelData_FormatterSettings;

//! The intermediate tree between a model and every native form.
//!
//! Writing, it registers each object of the model once, numbers them in one
//! index space and drives a formatter table by table; reading, it pulls the
//! tables out of a parser, registers the rebuilt objects under the indices
//! found in the file and resolves the references between them, attaching
//! lazy providers so that payloads are decoded only when first needed.
//! A file model serves one Write or one Read.
class VELTO_EXPORT ModelData_FileModel
{
public:
    //! The ten tables; the number is also the table's slot in every form.
    enum Partitions
    {
        Colors             = 0,
        Materials          = 1,
        Appearances        = 2,
        PropertyTables     = 3,
        PMITables          = 4,
        Layers             = 5,
        BReps              = 6,
        Polys              = 7,
        SceneGraphElements = 8,
        Textures           = 9,
        NumberOfPartitions = 10
    };

    typedef std::list<int, NCollection_StdAllocator<int> >                                   IndexList;
    typedef std::list<ModelData_BaseObject, NCollection_StdAllocator<ModelData_BaseObject> > ObjectList;

    //! The numbering map: one index space for the objects of all tables.
    class VELTO_EXPORT RefMap
    {
    public:
        //! Writing: gives a new object the next index (into theIndex) and,
        //! with theWithGuid, a GUID (its own, or a new one when it has none).
        //! False for a null object and for one registered before (theIndex
        //! then receives its existing index).
        bool Register (const ModelData_BaseObject& theObject, int& theIndex, bool theWithGuid);

        //! Reading: the object under the index found in the file; false when
        //! the index is taken already (the first object keeps it).
        bool Register (const int& theIndex, const ModelData_BaseObject& theObject);

        //! Reading: how many objects came with an index another object had
        //! taken before them, and the first such index (-1 when none).
        size_t NbTaken() const { return myNbTaken; }
        int    FirstTaken() const { return myFirstTaken; }

        //! -1 for a null or unregistered object.
        int Index (const ModelData_BaseObject& theObject) const;

        //! A new handle on the object of the index; std::out_of_range when no
        //! object was registered under it.
        ModelData_BaseObject Object (const int& theIndex) const;

        //! The GUID stored for the index; nil when none.
        boost::uuids::uuid Guid (const int& theIndex) const;

        size_t Size() const { return myIndices.size(); }

    private:
        std::unordered_map<const ModelData_BaseObjectImpl*, int> myIndices;
        std::unordered_map<int, ModelData_BaseObjectImpl*>       myObjects;
        std::unordered_map<int, boost::uuids::uuid>              myGuids;
        size_t                                                   myNbTaken    = 0;
        int                                                      myFirstTaken = -1;
    };

    // --- records ---------------------------------------------------------------------

    //! Base of every record with an index.
    class VELTO_EXPORT Object
    {
    public:
        Object() : Index (-1) {}
        virtual ~Object();

        int Index; //!< the object's file index; -1 when not set
    };

    class VELTO_EXPORT Appearance : public Object
    {
    public:
        Appearance() : GenericColor (-1), Material (-1) {}

        int       GenericColor; //!< colour index, -1 for none
        int       Material;     //!< material index, -1 for none
        IndexList Textures;
    };

    class VELTO_EXPORT Layer : public Object
    {
    public:
        IndexList Elements; //!< members (versions up to 506)
    };

    class VELTO_EXPORT PropertyTable : public Object
    {
    public:
        typedef std::pair<std::shared_ptr<ModelData_RefPropertyProvider>, int> ProviderRecord;

        std::list<ProviderRecord> Providers; //!< each provider with the index of its element
    };

    struct VELTO_EXPORT SGEAttributes
    {
        SGEAttributes() : Appearance (-1), Properties (-1), PMI (-1) {}

        int       Appearance;
        int       Properties;
        IndexList Layers;
        int       PMI;
    };

    //! An optional index (a negative one designates nothing).
    struct RefType
    {
        RefType (int theIndex = -1) : Index (theIndex) {}
        explicit operator bool() const { return Index >= 0; }

        int Index;
    };

    struct VELTO_EXPORT ShapeAttributes
    {
        RefType   Appearance;
        RefType   Properties;
        IndexList Layers;
        IndexList PMIData;
    };

    class VELTO_EXPORT SceneGraphElement : public Object
    {
    public:
        SceneGraphElement() : Guid() {}

        Base_UTF16String   Name;
        boost::uuids::uuid Guid;
        SGEAttributes      Attributes;
    };

    class VELTO_EXPORT Part : public SceneGraphElement
    {
    public:
        IndexList Representations;
    };

    class VELTO_EXPORT Assembly : public SceneGraphElement
    {
    public:
        IndexList Instances;
    };

    class VELTO_EXPORT Instance : public SceneGraphElement
    {
    public:
        Instance() : Reference (-1) {}
        Instance (const Instance& theOther);
        Instance& operator= (const Instance& theOther);

        std::unique_ptr<ModelData_Transformation> Transformation; //!< null when the instance has none
        int                                       Reference;
    };

    class VELTO_EXPORT BRepRepresentation : public Object
    {
    public:
        //! A source of B-rep payload bytes.
        class VELTO_EXPORT Factory
        {
        public:
            virtual ~Factory();
        };

        //! Holds the payload bytes; a reader may derive from it to fetch the
        //! bytes from the file each time Create() is called.
        class VELTO_EXPORT DataBuffer : public Factory
        {
        public:
            DataBuffer() {}
            explicit DataBuffer (const std::string& theData) : myData (theData) {}
            ~DataBuffer() override;

            virtual const std::string& Create();

            std::string& Data() { return myData; }

        protected:
            std::string myData;
        };

        class VELTO_EXPORT Subshape
        {
        public:
            Subshape() : Type (ModelData_ST_Undefined) {}

            ModelData_ShapeType                                             Type;
            ModelData_ShapeStorage::RefType                                 Ref;
            Base_UTF16String                                                Name;
            ShapeAttributes                                                 Attributes;
            // resolved by the reading driver
            ModelData_Appearance                                            Appearance;
            ModelData_PropertyTable                                         PropertyTable;
            std::vector<ModelData_PMIData, Base_Allocator<ModelData_PMIData> > PMIData;
            std::vector<ModelData_Layer, Base_Allocator<ModelData_Layer> >     Layers;
        };

        std::shared_ptr<DataBuffer>                                                  Data;
        std::vector<ModelData_ShapeStorage::RefType, Base_Allocator<ModelData_ShapeStorage::RefType> > Roots;
        std::vector<Subshape, Base_Allocator<Subshape> >                             Subshapes;
    };

    class VELTO_EXPORT PolyRepresentation : public Object
    {
    public:
        //! Produces the geometry of one vertex set.
        class VELTO_EXPORT Factory
        {
        public:
            virtual ~Factory();

            //! The X3D geometry node of the vertex set; null when it cannot be made.
            virtual opencascade::handle<X3DRendering_X3DGeometryNode> Create() = 0;
        };

        struct VELTO_EXPORT BRepTriangulationProvider
        {
            BRepTriangulationProvider() : BRep (-1) {}

            ModelAlgo_BRepMesherParameters Parameters;
            int                            BRep; //!< index of the triangulated B-rep representation
        };

        struct VELTO_EXPORT VertexSet
        {
            VertexSet() : Appearance (-1) {}

            // The public vertex set, still without geometry (a member cannot
            // carry its record's own name).
            ModelData_PolyVertexSet                                   PolyVertexSet;
            std::shared_ptr<ModelData_FileModel::PolyRepresentation::Factory> Factory;
            int                                                       Appearance;
        };

        boost::shared_ptr<ModelAlgo_BRepMesherParameters>                                     Parameters;
        std::vector<BRepTriangulationProvider, Base_Allocator<BRepTriangulationProvider> > Providers;
        std::vector<VertexSet, Base_Allocator<VertexSet> >                                     VertexSets;
    };

    class VELTO_EXPORT PMITable : public Object
    {
    public:
        class VELTO_EXPORT GraphicalElement : public Object
        {
        public:
            GraphicalElement() : Plane (-1) {}

            ModelData_PMIGraphicalElement Element;
            int                           Plane;
        };

        class VELTO_EXPORT Data : public Object
        {
        public:
            Data() : Properties (-1) {}

            int                                             Properties;
            ModelData_FileModel::PMITable::GraphicalElement GraphicalElement;
        };

        class VELTO_EXPORT SavedView : public Object
        {
        public:
            IndexList GraphicalElements;
        };

        class VELTO_EXPORT Plane : public Object
        {
        public:
            IndexList GraphicalElements;
        };

        std::vector<std::pair<ModelData_PMIData, ModelData_FileModel::PMITable::Data> >           Data;
        std::vector<std::pair<ModelData_PMISavedView, ModelData_FileModel::PMITable::SavedView> > SavedViews;
        std::vector<std::pair<ModelData_PMIPlane, ModelData_FileModel::PMITable::Plane> >         Planes;
    };

    struct VELTO_EXPORT Header
    {
        Header() : FormatterVersion (0), CreationTime (-1), Guid() {}

        uint8_t              FormatterVersion;
        int64_t              CreationTime; //!< seconds since 1970-01-01 UTC, or -1
        Base_UTF16String     Generator;
        Base_UTF16String     Name;         //!< the model's name
        boost::uuids::uuid   Guid;         //!< the model GUID of this file
        std::vector<int32_t> TableSizes;   //!< ten sizes in slot order
    };

public:
    ModelData_FileModel();
    ~ModelData_FileModel();

    ModelData_FileModel (const ModelData_FileModel&) = delete;
    ModelData_FileModel& operator= (const ModelData_FileModel&) = delete;

    //! The format version every writer stores: 510.
    static int LatestFormatVersion();

    //! The generator text of every header written.
    static const Base_UTF16String& Generator();

    //! Writes the model through the formatter: header, then the ten tables
    //! in their fixed section order.
    void Write (const ModelData_Model& theModel,
                ModelData_ModelFormatter& theFormatter,
                const ModelData_WriterParameters& theParameters,
                const Base_ProgressStatus& theStatus);

    //! Rebuilds the model from a parser whose header was read.
    void Read (const std::shared_ptr<ModelData_ModelParser>& theParser,
               const Header& theHeader,
               ModelData_Model& theModel,
               const Base_ProgressStatus& theStatus);

    const RefMap& Map() const { return *myMap; }

    const IndexList& TableIndices (Partitions theTable) const { return myTableIndices[theTable]; }
    const ObjectList& TableObjects (Partitions theTable) const { return myTableObjects[theTable]; }

public: //! @name registration (writing)

    void Add (const ModelData_Model& theModel);
    void Add (const ModelData_SceneGraphElement& theElement);
    bool AddOne (const ModelData_Part& thePart);
    bool AddOne (const ModelData_Assembly& theAssembly);
    bool AddOne (const ModelData_Instance& theInstance);
    bool DoAddOne (const ModelData_SceneGraphElement& theElement);
    void Add (const ModelData_Appearance& theAppearance);
    void Add (const ModelData_PropertyTable& theTable);
    void Add (const ModelData_PMITable& theTable);
    void Add (const ModelData_Layer& theLayer);
    void Add (const ModelData_Representation& theRepresentation);
    bool AddHeavyWeightData (const ModelData_BaseObject& theObject, int& theIndex);

public: //! @name writing steps (the sections in the order Write calls them)

    void WriteColors (ModelData_ModelFormatter& theFormatter) const;
    void WriteMaterials (ModelData_ModelFormatter& theFormatter) const;
    void WriteAppearances (ModelData_ModelFormatter& theFormatter) const;
    void WriteBReps (ModelData_ModelFormatter& theFormatter, const Base_ProgressStatus& theStatus) const;
    void WritePolys (ModelData_ModelFormatter& theFormatter, const Base_ProgressStatus& theStatus) const;
    void Write (const ModelData_PolyShapeList& theShapes, ModelData_ModelFormatter& theFormatter) const;
    void WriteProperties (ModelData_ModelFormatter& theFormatter) const;
    void WritePMITables (ModelData_ModelFormatter& theFormatter) const;
    void WriteSceneGraph (const ModelData_Model& theModel, ModelData_ModelFormatter& theFormatter) const;
    void WriteLayers (ModelData_ModelFormatter& theFormatter) const;
    void WriteTextures (ModelData_ModelFormatter& theFormatter) const;
    void WriteOne (const ModelData_Part& thePart, ModelData_ModelFormatter& theFormatter) const;
    void WriteOne (const ModelData_Assembly& theAssembly, ModelData_ModelFormatter& theFormatter) const;
    void WriteOne (const ModelData_Instance& theInstance, ModelData_ModelFormatter& theFormatter) const;
    void PrepareForWriting (const ModelData_SceneGraphElement& theElement, SGEAttributes& theAttributes) const;

public: //! @name reading steps

    typedef std::list<PropertyTable::ProviderRecord> PropertyProviders;

    void ReadColors (ModelData_ModelParser& theParser);
    void ReadMaterials (ModelData_ModelParser& theParser);
    void ReadAppearances (ModelData_ModelParser& theParser, std::vector<std::pair<ModelData_Appearance, Appearance>,
                          Base_Allocator<std::pair<ModelData_Appearance, Appearance> > >& theRecords);
    void ReadLayers (ModelData_ModelParser& theParser, ModelData_Model& theModel);
    void ReadProperties (ModelData_ModelParser& theParser, PropertyProviders& theProviders);
    void ReadPMI (ModelData_ModelParser& theParser);
    void ReadBReps (ModelData_ModelParser& theParser, const Base_ProgressStatus& theStatus);
    void ReadPolys (ModelData_ModelParser& theParser, const Base_ProgressStatus& theStatus);
    void ReadSceneGraph (ModelData_ModelParser& theParser, ModelData_Model& theModel, const PropertyProviders& theProviders);
    void ReadTextures (ModelData_ModelParser& theParser, std::vector<std::pair<ModelData_Appearance, Appearance>,
                       Base_Allocator<std::pair<ModelData_Appearance, Appearance> > >& theAppearances);

private:
    template <typename TheRecords>
    void RegisterAll (TheRecords& theRecords, Partitions theTable);

    ModelData_SceneGraphElement MakeElement (const SceneGraphElement& theRecord, size_t& theMissingNb) const;

    void FinalizeImport (const ModelData_Model& theModel, const Base_ReaderParameters& theParameters,
                         const Base_ProgressStatus& theStatus) const;

    //! The stored shape set of one representation, made apart from the
    //! formatter (on any thread) and written with it in the file's order.
    struct StoredShapes;
    static void StoreShapes (const ModelData_BRepRepresentation& theRep,
                             ModelData_DataStorage::Mode theMode,
                             ModelData_DataStorage::ProcessingLevel theLevel,
                             StoredShapes& theStored);
    void WriteShapeData (const ModelData_BRepRepresentation& theRep,
                         const StoredShapes& theStored,
                         ModelData_ModelFormatter& theFormatter) const;
    void WriteBRepPresentation (const ModelData_BRepRepresentation& theRep, ModelData_ModelFormatter& theFormatter) const;
    void AddPolyRepresentation (const ModelData_PolyRepresentation& theRep);

    //! Index of an object, -1 when it has none.
    int IndexOf (const ModelData_BaseObject& theObject) const { return myMap->Index (theObject); }

    void Append (Partitions theTable, int theIndex) { myTableIndices[theTable].push_back (theIndex); }

private:
    Handle(NCollection_IncAllocator)                     myAllocator;
    std::vector<IndexList>                               myTableIndices;
    std::vector<ObjectList>                              myTableObjects;
    std::shared_ptr<RefMap>                              myMap;
    std::unique_ptr<ModelData_FormatterSettings>         mySettings;
    std::unique_ptr<ModelData_WriterParameters>          myParameters;
    //! Appearances whose textures the file leaves out (textures not written).
    std::vector<ModelData_Appearance>                    myUntexturedAppearances;
};

} // namespace internal
} // namespace velto

#endif
