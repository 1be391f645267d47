/*
 * Declares the in-memory form of a part's PMI table and the records nested in it, each able to
 * read itself from a buffer and write itself to a stream. ParseBody fills the public lists, and
 * nested records receive the owning element, so they can consult its fields while being read or
 * written. Records refer to one another by number: names through GetString, entities through
 * Entity and EntityFromAssociation, CAD tags through Tag and EntityID. Those numbers mean
 * something only against the lists of the same element, so the lists must be filled before a
 * lookup and keep their order afterwards. Geometry leaves through ConvertPolylineData, which is
 * dispatched on the entity kind and fills an outline scaled by the caller's factor.
 */
#ifndef _JTE_PMITableMetaDataElement_HeaderFile
#define _JTE_PMITableMetaDataElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTBase_MemoryBuffer.hxx>
#include <JTCodec_CompressedCADTagData.hxx>

#include <TCollection_ExtendedString.hxx>
#include <gp_Ax3.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {

// A forward declaration is enough because the outline is only passed by reference here. Code that
// creates or reads one needs the full definition.
class ModelData_PMIOutline;

namespace internal {

// Parser and formatter are also used by reference only, and TagWithData merely hands them on, so
// its inline bodies compile with these types incomplete.
class JTBase_EntityParser;
class JTBase_Formatter;

//! The product manufacturing information of a part: its entities, the
//! associations between them, the string table they refer to, model views,
//! CAD tags, polygon data and fonts, in the layouts of JT 8, 9 and 10.
//! Every count read is bounded by the bytes left in the element.
class VELTO_EXPORT JTE_PMITableMetaDataElement : public JTBase_Element
{
public:
    // Parse methods take the buffer by non-const reference, so nested records read from one shared
    // buffer. The order of the Parse calls therefore has to follow the order of the data.
    typedef binary_memory_ibuffer Buffer;
    typedef JTBase_EntityParser   Parser;
    typedef JTBase_Formatter      Formatter;

    //! Three F32 coordinates.
    struct VELTO_EXPORT XYZ
    {
        // With the zero defaults the three points of an unread frame coincide, and no axis
        // direction can be derived from them.
        float X = 0.f, Y = 0.f, Z = 0.f;
        void Parse (Buffer& theBuffer, const Parser& theParser);
        void Format (const Formatter& theFormatter, std::ostream& theStream) const;
    };

    struct VELTO_EXPORT ReferenceFrame2D_type
    {
        XYZ Origin, XAxisPoint, YAxisPoint;
        void Parse (Buffer& theBuffer, const Parser& theParser);
        void Format (const Formatter& theFormatter, std::ostream& theStream) const;
        //! Finite coordinates and axis points that are not parallel.
        bool IsValid() const;
    };

    // Has no Parse or Format of its own, so its six values are handled by the record that holds
    // it.
    struct VELTO_EXPORT TextBox_type
    {
        float Values[6] = {0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
    };

    // Polylines are stored flat: SegmentIndices holds the boundaries and Vertices the coordinates
    // of the whole set, one after another. Boundaries {0, 3, 5} describe two polylines, the second
    // starting where the first ends. One more polyline therefore needs one more boundary as well
    // as its coordinates.
    class VELTO_EXPORT TextPolylineData_type
    {
    public:
        // Needed because Parse and Format are virtual and a derived object may be destroyed
        // through this type. Copying a NonTextPolylineData_type into a value of this type would
        // slice off its attributes and codes.
        virtual ~TextPolylineData_type() {}
        virtual void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        virtual void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;

        std::vector<int>   SegmentIndices;
        std::vector<float> Vertices;
        // Number of coordinates per vertex. As an unsigned char it goes to an ostream as a
        // character, so it must be converted to int to appear as a number.
        unsigned char      VertexDimension = 2;
    };

    class VELTO_EXPORT NonTextPolylineData_type : public TextPolylineData_type
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;

        // These lists add information per segment. DoConvertPolylineData has no parameter for
        // them, so they do not travel with the geometry it converts.
        std::vector<int> SegmentAttributes;
        //! 16-bit values.
        std::vector<int> SegmentCodes;
    };

    struct VELTO_EXPORT TextData2D_type
    {
        // An id to be resolved with GetString, not the text itself. The default -1 selects no
        // string and yields the empty one. Because only the number is kept, the text can be
        // resolved at any time after Strings is filled.
        int32_t               StringId   = -1;
        int32_t               Parameter1 = 1;
        int32_t               Parameter2 = 0;
        float                 Parameter3 = 0.f;
        TextBox_type          TextBox;
        TextPolylineData_type Polylines;
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
    };

    // The part that 2D and 3D data have in common. Parse and Format have base versions for these
    // fields, and the overrides in derived types replace them, so an override has to call the base
    // version or handle the common fields itself.
    class VELTO_EXPORT PMIBaseData_type
    {
    public:
        virtual ~PMIBaseData_type() {}
        virtual void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        virtual void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
        // Being pure, this keeps the type abstract: the vertices are held by the derived types, so
        // there is nothing to convert at this level.
        virtual void ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const = 0;

        int32_t               NameStringId = -1;
        // Test this before using Frame, whose default is three coincident points that define no
        // axes.
        unsigned char         HasFrame     = 0;
        ReferenceFrame2D_type Frame;
        float                 TextHeight = 0.f;
        unsigned char         StatusFlag = 1;
    };

    class VELTO_EXPORT PMI2DData_type : public PMIBaseData_type
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        // Serves the entity kinds built on 2D data through TagWithData, except GenericPMIEntity,
        // which overrides the conversion at entity level.
        void ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const override;

        std::vector<TextData2D_type> Texts;
        NonTextPolylineData_type     Polylines;
    };

    class VELTO_EXPORT PMI3DData_type : public PMIBaseData_type
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        void ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const override;

        int32_t            Reference       = -1;
        // Starts at 0, which is neither of the dimensions DoConvertPolylineData works with, so a
        // real value has to be read before the vertices can be interpreted. The 2D records start
        // at 2 instead.
        int16_t            VertexDimension = 0;
        std::vector<int>   SegmentIndices;
        std::vector<float> Vertices;
    };

    // The common interface through which Entity and EntityFromAssociation hand out any kind of
    // entity. Callers can name, print and convert an entity without knowing its concrete class.
    class VELTO_EXPORT BasePMIEntity
    {
    public:
        virtual ~BasePMIEntity() {}
        virtual void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) = 0;
        virtual void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const = 0;
        // Returns an index into the string table, not a name. Resolve it with GetString of the
        // element that owns the entity, since another element has its own table.
        virtual int32_t GetNameStringID() const = 0;
        //! The entity's polylines as an outline; nothing for kinds without.
        virtual void ConvertPolylineData (ModelData_PMIOutline& /*theOutline*/, double /*theScale*/) const {}

        //! k + 1 segment indices make k polylines of dimension 2 or 3; the
        //! outline is left as it was when there is nothing to convert or the
        //! indices decrease or run past the vertices (WARNING).
        static void DoConvertPolylineData (int                       theDimension,
                                           const std::vector<int>&   theSegmentIndices,
                                           const std::vector<float>& theVertices,
                                           ModelData_PMIOutline&     theOutline,
                                           double                    theScale);

        //! The five-point triad of a coordinate system, arms 0.25 long.
        static void ConvertTriad (const XYZ& theOrigin, const XYZ& theXPoint, const XYZ& theYPoint, ModelData_PMIOutline& theOutline,
                                  double theScale);
    };

    // Turns a data record into an entity by holding it as a member and forwarding to it. T must
    // supply Parse, Format, ConvertPolylineData and a NameStringId field. A further entity kind
    // with the same layout needs no code beyond a derived class.
    template <typename T>
    class TagWithData : public BasePMIEntity
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override
        {
            // Nothing is read besides Data here, so the entity's record is exactly the data's
            // record. Kinds with more fields override this method.
            Data.Parse (theBuffer, theParser, theElement);
        }
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override
        {
            Data.Format (theFormatter, theStream, theElement);
        }
        int32_t GetNameStringID() const override { return Data.NameStringId; }
        void    ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const override
        {
            Data.ConvertPolylineData (theOutline, theScale);
        }

        T Data;
    };

    // Separate classes rather than typedefs: the layouts are equal, but the types stay distinct,
    // so each kind has its own list type and can be told apart with dynamic_cast.
    class Dimension : public TagWithData<PMI2DData_type> {};
    class DatumFeatureSymbol : public TagWithData<PMI2DData_type> {};
    class DatumTarget : public TagWithData<PMI2DData_type> {};
    class FeatureControlFrame : public TagWithData<PMI2DData_type> {};
    class LineWeld : public TagWithData<PMI2DData_type> {};
    class SurfaceFinish : public TagWithData<PMI2DData_type> {};
    class Locator : public TagWithData<PMI2DData_type> {};
    // Built on the 3D data, unlike the kinds above, so it has no texts and its vertices carry
    // their own dimension.
    class ReferenceGeometry : public TagWithData<PMI3DData_type> {};

    class VELTO_EXPORT Note : public TagWithData<PMI2DData_type>
    {
    public:
        // Replaces the inherited version to take in NoteFlags as well. Data is still part of the
        // record, so it must be parsed here too, or every later read would start at the wrong
        // place.
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        uint32_t NoteFlags = 0;
    };

    //! Spot welds and measurement points: 3D data and four points.
    class VELTO_EXPORT PointsEntity : public TagWithData<PMI3DData_type>
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        XYZ Point1, Point2, Point3, Point4;
    };
    // Same layout for both kinds; the class alone tells a weld from a measurement point.
    class SpotWeld : public PointsEntity {};
    class MeasurementPoint : public PointsEntity {};

    // One type serves both halves of a property. The isValue argument tells Parse and Format which
    // half they handle, so PMIProperty_type has to pass false for Key and true for Value.
    struct VELTO_EXPORT PMIPropertyAtom_type
    {
        TCollection_ExtendedString Text;
        uint32_t                   Flags = 0;
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement, bool isValue);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement,
                     bool isValue) const;
    };

    struct VELTO_EXPORT PMIProperty_type
    {
        PMIPropertyAtom_type Key, Value;
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
    };

    //! A list read as an I32 count and the items.
    template <typename T>
    struct EntityVector_type : public std::vector<T>
    {
        // Only declared here. A source file that calls it for a new T needs the definition in view
        // or an explicit instantiation elsewhere; otherwise the program fails to link.
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
    };

    // An entity whose kind is a number in the data instead of a C++ class. Adding a kind that
    // needs its own geometry therefore means a new case on EntityType, not a new type.
    class VELTO_EXPORT GenericPMIEntity : public TagWithData<PMI2DData_type>
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        //! Coordinate systems (type 260) as a triad from the frame; other
        //! kinds' polylines in 3D.
        void ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const override;

        // Takes a single text and no frame, so it cannot place the result by the entity's Frame. A
        // caller that wants the text in model space has to combine it with ConvertFrame.
        static void   ConvertTextPolylineData (const TextData2D_type& theText, ModelData_PMIOutline& theOutline, double theScale);
        // Sees only the frame, not HasFrame, so that test belongs to the caller. An axis system
        // cannot be built from null or parallel directions, which is the condition IsValid
        // reports.
        static gp_Ax3 ConvertFrame (const ReferenceFrame2D_type& theFrame, double theScale);

        EntityVector_type<PMIProperty_type> Properties;
        int32_t                             Id1        = -1;
        int32_t                             Id2        = -1;
        // Decides the geometry: 260 gives the triad, other values the polylines. It must be set
        // before ConvertPolylineData is called.
        uint16_t                            EntityType = 0;
        uint16_t                            Word1      = 0;
        uint16_t                            Word2      = 0;
    };

    struct VELTO_EXPORT DesignGroupAttribute_type
    {
        // Tells which union member is meant. Set it together with the value, because reading the
        // member that was not written last is undefined.
        int32_t ValueType = 0;
        union
        {
            int32_t IntValue;
            double  RealValue;
        };
        int32_t Id1 = -1;
        int32_t Id2 = -1;
        // Initialises the wider member, so all eight bytes start out defined; without this the
        // union would hold an indeterminate value.
        DesignGroupAttribute_type() : RealValue (0.) {}
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
    };

    // Does not use TagWithData, as it has neither frame nor vertices. It keeps the inherited empty
    // ConvertPolylineData and so adds nothing to an outline.
    class VELTO_EXPORT DesignGroup : public BasePMIEntity
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        int32_t GetNameStringID() const override { return NameStringId; }

        int32_t                                NameStringId = -1;
        std::vector<DesignGroupAttribute_type> Attributes;
    };

    class VELTO_EXPORT CoordinateSystem : public BasePMIEntity
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        int32_t GetNameStringID() const override { return NameStringId; }
        // There are no segment lists to convert, so the outline can come only from the three
        // points below, the same input ConvertTriad takes.
        void    ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const override;

        int32_t NameStringId = -1;
        XYZ     Origin, XAxisPoint, YAxisPoint;
    };

    // Kept in ModelViews, outside PMIEntities_type, yet derived from BasePMIEntity so that an
    // association can point to it like any other entity. It converts to no outline.
    class VELTO_EXPORT ModelView : public BasePMIEntity
    {
    public:
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement) override;
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const override;
        int32_t GetNameStringID() const override { return NameStringId; }

        XYZ                                 EyeDirection;
        float                               Angle = 0.f;
        XYZ                                 EyePosition, TargetPoint, AuxVector;
        float                               AuxScalar1 = 0.f, AuxScalar2 = 0.f;
        int32_t                             AuxInt1 = 0, AuxInt2 = 0, AuxInt3 = 0;
        int32_t                             NameStringId = -1;
        EntityVector_type<PMIProperty_type> Properties;
    };

    struct VELTO_EXPORT PMIAssociation_type
    {
        //! Bits 24 to 30 of Source and Destination: the entity list.
        enum DataType : int
        {
            DT_Dimension           = 0,
            DT_Note                = 1,
            DT_DatumFeatureSymbol  = 2,
            DT_DatumTarget         = 3,
            DT_FeatureControlFrame = 4,
            DT_LineWeld            = 5,
            DT_SpotWeld            = 6,
            DT_MeasurementPoint    = 7,
            DT_SurfaceFinish       = 8,
            // The numbering has gaps, here after 8 and again after 12, so a type number is not a
            // position in a dense array, and seven decoded bits may match no constant at all.
            DT_ReferenceGeometry   = 10,
            DT_CoordinateSystem    = 11,
            DT_DesignGroup         = 12,
            DT_ModelView           = 17,
            DT_GenericPMIEntity    = 18
        };
        // Source and Destination pack list and index into one number. 0x02000005 has bit 31 clear,
        // type 2 and index 5: the sixth datum feature symbol. 0x80000005 has bit 31 set, so it is
        // looked up by id. An index has 24 bits and ends at 16777215. The fields are signed, so a
        // set bit 31 makes them negative and a right shift copies the sign; mask after shifting.
        int32_t Source = 0, Destination = 0, Reason = 0, Extra = -1, LabelStringId = -1;
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
    };

    // Both fields are string ids, resolved with GetString; the default -1 gives an empty string.
    struct VELTO_EXPORT PMIUserAttribute_type
    {
        int32_t KeyStringId = -1, ValueStringId = -1;
    };

    // Keeps a sort order apart from the views themselves. Rearranging ModelViews instead would
    // change which view an association's index selects.
    struct VELTO_EXPORT PMIModelViewSortOrder_type
    {
        int32_t Index = 0, Order = 0;
    };

    // Serves two separate lookups: Entity with a single id searches EntityIds, while Tag takes a
    // position among the decoded tags. An id and a tag index are not interchangeable.
    struct VELTO_EXPORT CADTagData_type
    {
        std::vector<int>             EntityIds;
        JTCodec_CompressedCADTagData Tags;
    };

    struct VELTO_EXPORT PMIPolygonDataEntity_type
    {
        int32_t            Flag0 = 0, Flag1 = 0, Flag2 = 0, Parameter = 0;
        std::vector<int>   IndexList1, IndexList2, IndexList3;
        std::vector<float> Coordinates, Optional0, Optional1, Optional2;
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
    };

    // Used both for the element's own PolygonData and inside each Font_type, so a change to its
    // layout affects both places.
    struct VELTO_EXPORT PMIPolygonData_type
    {
        int32_t                                HeaderValue = 0;
        std::vector<int>                       Presence;
        std::vector<PMIPolygonDataEntity_type> Items;
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
    };

    struct VELTO_EXPORT Font_type
    {
        // Holds the name itself, not a string id, so it is not looked up with GetString.
        TCollection_ExtendedString FontName;
        std::vector<int>           CodeList;
        PMIPolygonData_type        FontPolygonData;
        void Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement);
        void Format (const Formatter& theFormatter, std::ostream& theStream, const JTE_PMITableMetaDataElement& theElement) const;
    };

    //! The thirteen entity lists, in file order.
    struct VELTO_EXPORT PMIEntities_type
    {
        // The members bear the names of their element classes, which is why the types are written
        // with the full class name: inside this struct the short name means the member.
        std::vector<JTE_PMITableMetaDataElement::Dimension>           Dimension;
        std::vector<JTE_PMITableMetaDataElement::Note>                Note;
        std::vector<JTE_PMITableMetaDataElement::DatumFeatureSymbol>  DatumFeatureSymbol;
        std::vector<JTE_PMITableMetaDataElement::DatumTarget>         DatumTarget;
        std::vector<JTE_PMITableMetaDataElement::FeatureControlFrame> FeatureControlFrame;
        std::vector<JTE_PMITableMetaDataElement::LineWeld>            LineWeld;
        std::vector<JTE_PMITableMetaDataElement::SpotWeld>            SpotWeld;
        std::vector<JTE_PMITableMetaDataElement::SurfaceFinish>       SurfaceFinish;
        // Comes after SurfaceFinish here, although its type number 7 is lower than SurfaceFinish's
        // 8. Reading order and DataType order differ, so neither can be derived from the other.
        std::vector<JTE_PMITableMetaDataElement::MeasurementPoint>    MeasurementPoint;
        std::vector<JTE_PMITableMetaDataElement::Locator>             Locator;
        std::vector<JTE_PMITableMetaDataElement::ReferenceGeometry>   ReferenceGeometry;
        std::vector<JTE_PMITableMetaDataElement::DesignGroup>         DesignGroup;
        std::vector<JTE_PMITableMetaDataElement::CoordinateSystem>    CoordinateSystem;
    };

public:
    JTE_PMITableMetaDataElement() {}
    // Explicit, so that a plain integer is not silently converted into an element.
    explicit JTE_PMITableMetaDataElement (int theObjectId) : JTBase_Element (theObjectId) {}

    // The static form gives the type's GUID without an object; TypeId returns the same value
    // through the base class, so the two cannot disagree.
    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }

    //! Does nothing: the records are checked where they are used.
    void Check() const override {}

    //! Reads the element's body after the common element data.
    void ParseBody (Buffer& theBuffer, const Parser& theParser);

    //! Writes the element's body after the common element data: the JT 9
    //! layout for 9.x targets, the JT 8 layout otherwise.
    void FormatBody (const Formatter& theFormatter, std::ostream& theStream) const;

    //! The entity at theIndex of the list theType selects; null when none.
    const BasePMIEntity* Entity (int theIndex, PMIAssociation_type::DataType theType) const;

    //! The entity whose id is theId in the CAD tags' entity ids; null when none.
    const BasePMIEntity* Entity (int theId) const;

    //! By id when bit 31 is set, else by index (bits 0-23) and type (24-30).
    const BasePMIEntity* EntityFromAssociation (int theData) const;

    //! The decoded CAD tag at theIndex; -1 when there is none.
    int64_t Tag (int theIndex) const;

    //! The CAD tag of bits 0-23 when bit 31 is set, else bits 0-23.
    int64_t EntityID (int theData) const;

    //! The string at theIndex, or the empty string.
    const TCollection_ExtendedString& GetString (int theIndex) const;

    // The second argument must be the direct base class, because the type descriptor uses it to
    // answer IsKind and DownCast.
    DEFINE_STANDARD_RTTIEXT (JTE_PMITableMetaDataElement, JTBase_Element)

public:
    // Nested Parse calls can reach this through their element argument, so it has to be set before
    // any record that depends on it is read.
    int16_t                                 PMIVersion   = 0;
    int16_t                                 ReservedField = 0;
    // The lists hold entities by value, and Entity returns plain pointers to them. Adding to or
    // clearing a list can leave such pointers dangling, so finish filling before keeping any.
    PMIEntities_type                        Entities;
    std::vector<PMIAssociation_type>        Associations;
    std::vector<PMIUserAttribute_type>      UserAttributes;
    // String ids are positions in this list. Append new strings at the end; inserting or removing
    // one would silently rename whatever refers to a later position.
    std::vector<TCollection_ExtendedString> Strings;
    std::vector<ModelView>                  ModelViews;
    std::vector<GenericPMIEntity>           GenericEntities;
    CADTagData_type                         CADTags;
    PMIPolygonData_type                     PolygonData;
    EntityVector_type<Font_type>            Fonts;
    // Properties of the element as a whole, separate from the lists that generic entities and
    // model views carry themselves.
    EntityVector_type<PMIProperty_type>     Properties;
    std::vector<PMIModelViewSortOrder_type> SortOrders;
};

} // namespace internal
} // namespace velto

#endif
