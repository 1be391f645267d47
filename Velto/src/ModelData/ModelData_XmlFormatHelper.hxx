#ifndef _ModelData_XmlFormatHelper_HeaderFile
#define _ModelData_XmlFormatHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>

#include <LDOMString.hxx>
#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopAbs_Orientation.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <boost/uuid/uuid.hpp>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class Base_OFStream;

namespace detail {

//! The print format of a number type: generic code that writes a number of
//! type T takes its format from here.
template <typename T>
struct NumericTraits;

template <>
struct VELTO_EXPORT NumericTraits<float>
{
    static const char* PrintFormat();
};

template <>
struct VELTO_EXPORT NumericTraits<double>
{
    static const char* PrintFormat();
};

} // namespace detail

//! Words and value texts of the native XML format, over OCCT's LDOM.
//!
//! Every element name, attribute name and fixed value of the format is one
//! process-wide LDOMString, built on first use and belonging to no document.
//! PasteTo writes a value into an attribute, PasteFrom reads it back; numbers
//! are printed and scanned in the C notation whatever the process locale is.
//! FileWrapper writes a finished document to a file.
class VELTO_EXPORT ModelData_XmlFormatHelper
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > StringType;
    typedef std::list<int, NCollection_StdAllocator<int> >                      IntList;
    typedef std::vector<int, Base_Allocator<int> >                               IntVector;
    typedef std::vector<gp_Pnt, Base_Allocator<gp_Pnt> >                         PntVector;
    typedef std::vector<ModelData_Point, Base_Allocator<ModelData_Point> >       PointVector;
    typedef std::vector<ModelData_Point2d, Base_Allocator<ModelData_Point2d> >   Point2dVector;

public: //! @name vocabulary

    static const LDOMString& DocumentString();
    static const LDOMString& FormatString();
    static const LDOMString& FormatValueString();
    static const LDOMString& VersionString();
    static const LDOMString& HeaderString();
    static const LDOMString& FormatterVersionString();
    static const LDOMString& CreationTimeString();
    static const LDOMString& GeneratorString();
    static const LDOMString& NameString();
    static const LDOMString& ModelString();
    static const LDOMString& ValueString();
    static const LDOMString& SizeString();
    static const LDOMString& PartitionString();
    static const LDOMString& IndexString();
    static const LDOMString& GuidString();
    static const LDOMString& TypeString();
    static const LDOMString& RefString();
    static const LDOMString& RefsString();
    static const LDOMString& SceneGraphString();
    static const LDOMString& ColorsString();
    static const LDOMString& MaterialsString();
    static const LDOMString& AppearancesString();
    static const LDOMString& LayersString();
    static const LDOMString& BRepsString();
    static const LDOMString& PolysString();
    static const LDOMString& PropertiesString();
    static const LDOMString& PMITablesString();
    static const LDOMString& TexturesString();
    static const LDOMString& StylesString();
    static const LDOMString& RootsString();
    static const LDOMString& PartString();
    static const LDOMString& AssemblyString();
    static const LDOMString& InstanceString();
    static const LDOMString& RepresentationsString();
    static const LDOMString& ChildrenString();
    static const LDOMString& TransformationString();
    static const LDOMString& RotationString();
    static const LDOMString& TranslationString();
    static const LDOMString& ScaleString();
    static const LDOMString& LocationString();
    static const LDOMString& LayerString();
    static const LDOMString& IsVisibleString();
    static const LDOMString& ElementsString();
    static const LDOMString& AttributesString();
    static const LDOMString& AppearanceString();
    static const LDOMString& ColorString();
    static const LDOMString& MaterialString();
    static const LDOMString& AmbientString();
    static const LDOMString& DiffuseString();
    static const LDOMString& SpecularString();
    static const LDOMString& EmissionString();
    static const LDOMString& ShininessString();
    static const LDOMString& LinePropertiesString();
    static const LDOMString& WidthString();
    static const LDOMString& HeightString();
    static const LDOMString& FileTextureString();
    static const LDOMString& FilePathString();
    static const LDOMString& PixMapTextureString();
    static const LDOMString& TextureGenerateMipMapsString();
    static const LDOMString& TextureMagFilterString();
    static const LDOMString& TextureMinFilterString();
    static const LDOMString& TextureWrapModeUString();
    static const LDOMString& TextureWrapModeVString();
    static const LDOMString& TextureBlendModeString();
    static const LDOMString& TextureMappingModeString();
    static const LDOMString& TextureString();
    static const LDOMString& PTString();
    static const LDOMString& PropertyString();
    static const LDOMString& PropertyProviderString();
    static const LDOMString& I32TypeString();
    static const LDOMString& I64TypeString();
    static const LDOMString& FloatTypeString();
    static const LDOMString& DoubleTypeString();
    static const LDOMString& TimeTypeString();
    static const LDOMString& UTF16CharPtrTypeString();
    static const LDOMString& PointTypeString();
    static const LDOMString& BoxTypeString();
    static const LDOMString& MinCornerTypeString();
    static const LDOMString& MaxCornerTypeString();
    static const LDOMString& BoundingBoxString();
    static const LDOMString& ValidationPropertyString();
    static const LDOMString& MaskString();
    static const LDOMString& PMITableString();
    static const LDOMString& PMIElementsString();
    static const LDOMString& PMIElementString();
    static const LDOMString& PMIGraphicalElementString();
    static const LDOMString& PMISemanticElementString();
    static const LDOMString& PMIGraphicalElementComponentsString();
    static const LDOMString& PMIPolyOutineComponentString();
    static const LDOMString& PMIPoly2dOutineComponentString();
    static const LDOMString& PMICurveOutineComponentString();
    static const LDOMString& PMICurve2dOutineComponentString();
    static const LDOMString& PMICompositeOutineComponentString();
    static const LDOMString& LineSetString();
    static const LDOMString& LineSet2dString();
    static const LDOMString& PMITextComponentString();
    static const LDOMString& TextString();
    static const LDOMString& FontNameString();
    static const LDOMString& FontSizeString();
    static const LDOMString& OriginString();
    static const LDOMString& PMITriangulatedComponentString();
    static const LDOMString& PMISavedViewsString();
    static const LDOMString& PMISavedViewString();
    static const LDOMString& PMICameraString();
    static const LDOMString& DirectionString();
    static const LDOMString& TargetString();
    static const LDOMString& UpString();
    static const LDOMString& PMIPlanesString();
    static const LDOMString& PMIPlaneString();
    static const LDOMString& XAxisString();
    static const LDOMString& YAxisString();
    static const LDOMString& ShapeDataString();
    static const LDOMString& BRepString();
    static const LDOMString& PolyString();
    static const LDOMString& ShapeString();
    static const LDOMString& BodyString();
    static const LDOMString& BodyListString();
    static const LDOMString& SubshapesString();
    static const LDOMString& RootString();
    static const LDOMString& SubshapeString();
    static const LDOMString& TShapeString();
    static const LDOMString& MeshString();
    static const LDOMString& PolyVertexSetString();
    static const LDOMString& PolyProviderString();
    static const LDOMString& BRepTriangulationString();
    static const LDOMString& ParamString();
    static const LDOMString& MergeFaceSetsString();
    static const LDOMString& GranularityString();
    static const LDOMString& RelativeString();
    static const LDOMString& ChordalString();
    static const LDOMString& AngularString();
    static const LDOMString& SaveNormalsString();

public: //! @name number formats

    static const char* I64Format();
    static const char* FloatFormat();
    static const char* DoubleFormat();
    static const char* XYFormat();
    static const char* XYZFormat();

public: //! @name attribute values

    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, int theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, unsigned long theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, bool theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, float theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, double theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const unsigned short* theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const Base_UTF16String& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const LDOMString& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const StringType& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const ModelData_Color& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const gp_XYZ& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const gp_XY& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const gp_Mat& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const boost::uuids::uuid& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const IntList& theValue, bool theWriteEmpty);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const IntVector& theValue, bool theWriteEmpty);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const PntVector& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const PointVector& theValue);
    static void PasteTo (LDOM_Element& theElement, const LDOMString& theName, const Point2dVector& theValue);

    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, int& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, unsigned long& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, bool& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, float& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, double& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, Base_UTF16String& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Color& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, gp_XYZ& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, gp_XY& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, gp_Mat& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, boost::uuids::uuid& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, IntList& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, IntVector& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, PntVector& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, PointVector& theValue);
    static bool PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, Point2dVector& theValue);

public: //! @name texts, GUIDs and orientations

    //! Writes the 36-character GUID text and a NUL into a buffer of at least 37.
    static void Convert (const boost::uuids::uuid& theGuid, char* theBuffer);

    //! Writes four lower-case hexadecimal digits per code unit and a NUL.
    static void SprintfExtStr (char* theBuffer, const TCollection_ExtendedString& theText);

    //! "F", "R", "I", "E"; "u" for any other value.
    static char Orientation (TopAbs_Orientation theOrientation);

    //! Forward for "F", reversed for "R", internal for "I", external otherwise.
    static TopAbs_Orientation Orientation (char theLetter);

    //! Value of the element's first text child; a null string without one.
    static LDOMString GetStringValue (const LDOM_Element& theElement);

    //! Appends a text node; clear text is written without escaping.
    static void SetStringValue (LDOM_Element& theElement, const LDOMString& theText, bool theIsClear);

    //! Appends the text as is when it is ASCII, else in the "##feff" hexadecimal form.
    static void SetExtendedString (LDOM_Element& theElement, const TCollection_ExtendedString& theText);

    //! First, then the separator when first is not empty, then second.
    static StringType MergeToString (const StringType& theFirst, const StringType& theSecond, char theSeparator);

public:
    //! Writes an LDOM document as XML text, indented by two, with text above
    //! ASCII as UTF-8 (as the declaration says) rather than the kernel
    //! writer's one character reference per byte. False when writing failed.
    static bool WriteDocument (std::ostream& theStream, const LDOM_Document& theDocument);

    //! Writes an LDOM document into a file.
    class VELTO_EXPORT FileWrapper
    {
    public:
        FileWrapper();
        ~FileWrapper();

        FileWrapper (const FileWrapper&) = delete;
        FileWrapper& operator= (const FileWrapper&) = delete;

        //! Creates or truncates the file; false when it cannot be opened.
        bool OpenFile (const Base_UTF16String& thePath);

        bool FileIsOK() const;

        //! Writes the whole document (XML declaration first) and flushes it; a
        //! null document writes nothing. False when the file was not usable or
        //! the writing failed (a full disk, a vanished directory).
        bool WriteToFile (const LDOM_Document& theDocument);

    private:
        bool DoOpenFile (const Base_UTF16String& thePath);
        bool DoWriteToFile (const LDOM_Document& theDocument);

    private:
        std::unique_ptr<Base_OFStream> myStream;
    };
};

} // namespace internal
} // namespace velto

#endif
