#ifndef _VRMLRM_ParserHelper_HeaderFile
#define _VRMLRM_ParserHelper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <VRMLRM_EntitySignature.hxx>
#include <VeltoHash.hxx>
#include <VRMLV1RM_SFEnum.hxx>
#include <X3DBase_SFBool.hxx>

#include <boost/utility/string_view.hpp>

#include <unordered_map>
#include <vector>

namespace velto {

class ModelData_Color;
class ModelData_Point;
class ModelData_Point2d;

namespace internal {

template <typename T> class ModelData_BaseVector;
class X3DBase_MFColor;
class X3DBase_MFFloat;
class X3DBase_MFInt32;
class X3DBase_MFVec2f;
class X3DBase_MFVec3d;
class X3DBase_MFVec3f;
struct X3DBase_SFRotation;
class VRMLV1RM_SFBitMask;
class VRMLV1RM_SFImage;

//! The lexical layer under every VRML node reader.
//!
//! Each operation reads at the front of the view (a window on the file's
//! bytes, read in place), stores what it read into the target it is given
//! and moves the view past what it consumed. Nothing throws and nothing is
//! reported: what does not read leaves its target as it was, and the node
//! readers go on with the next field. A value a reader did not take is passed
//! over by the next ParseStdField, ParseEntity or SkipClosingBlock.
//!
//! A gap is white space, the separators ",:;!~" and comments; the number,
//! string and boolean readers pass over the gaps around what they read.
class VELTO_EXPORT VRMLRM_ParserHelper
{
public:
    typedef boost::string_view                                                   ViewType;
    typedef Base_String::StringType                                              StringType;
    typedef std::vector<StringType>                                              StringList;
    typedef std::unordered_map<StringType, StringType, VeltoHash<StringType>, VeltoEqual<StringType>> ValueMap;
    //! Where each value of a ValueMap stands in the text it was read from.
    typedef std::unordered_map<StringType, const char*, VeltoHash<StringType>, VeltoEqual<StringType>> OriginMap;

    // Scalars: true when a number was read; on failure the value is unchanged.
    static bool Parse (ViewType& theView, int& theValue);
    static bool Parse (ViewType& theView, float& theValue);
    static bool Parse (ViewType& theView, double& theValue);

    // Composites read component by component and stop at the first that does
    // not read; the ones read stay stored. True when all were read.
    static bool Parse (ViewType& theView, ModelData_Color& theValue);
    static bool Parse (ViewType& theView, ModelData_BaseVector<float>& theValue);
    static bool Parse (ViewType& theView, ModelData_Point& theValue);
    static bool Parse (ViewType& theView, ModelData_Point2d& theValue);
    static bool Parse (ViewType& theView, X3DBase_SFRotation& theValue);

    //! "TRUE" or "FALSE" (case-sensitive); anything else leaves the flag.
    static void Parse (ViewType& theView, X3DBase_SFBool& theValue);
    //! A string in single or double quotes, without escapes, appended to theValue.
    static void Parse (ViewType& theView, StringType& theValue);
    //! A VRML 1.0 SFString: quoted as Parse() reads it, or a word without
    //! blanks or braces, which VRML 1.0 allows unquoted, appended to theValue.
    static void ParseWord (ViewType& theView, StringType& theValue);
    //! One quoted string or a bracketed list of them, each appended.
    static void Parse (ViewType& theView, StringList& theValue);

    // Multiple-value fields: what stands before the first number (a node
    // type, braces, a field name) is passed over, values are appended while
    // they read, then one closing brace or bracket per opening one passed.
    static void Parse (ViewType& theView, X3DBase_MFInt32& theValue);
    static void Parse (ViewType& theView, X3DBase_MFFloat& theValue);
    static void Parse (ViewType& theView, X3DBase_MFColor& theValue);
    static void Parse (ViewType& theView, X3DBase_MFVec3f& theValue);
    static void Parse (ViewType& theView, X3DBase_MFVec3d& theValue);
    static void Parse (ViewType& theView, X3DBase_MFVec2f& theValue);

    //! Width, height, components, then the pixels as an integer list.
    static void Parse (ViewType& theView, VRMLV1RM_SFImage& theValue);
    //! One name, or names joined by "|", optionally in parentheses, on one line.
    static void Parse (ViewType& theView, VRMLV1RM_SFBitMask& theValue);

    // VRML 1.0 keywords: one word read as a field name is; a word that is
    // not a keyword of the field leaves the value.
    static void Parse (ViewType& theView, VRMLV1RM_Binding& theValue);
    static void Parse (ViewType& theView, VRMLV1RM_VertexOrdering& theValue);
    static void Parse (ViewType& theView, VRMLV1RM_ShapeType& theValue);
    static void Parse (ViewType& theView, VRMLV1RM_FaceType& theValue);
    static void Parse (ViewType& theView, VRMLV1RM_FontFamily& theValue);
    static void Parse (ViewType& theView, VRMLV1RM_Justification& theValue);

    //! A gap and one "{" or "[" and the gap after it; only the gap when no
    //! bracket follows.
    static void SkipOpeningBlock (ViewType& theView);
    //! Any values nothing read, then one "}" or "]"; nothing when no closing
    //! character follows them.
    static void SkipClosingBlock (ViewType& theView);

    // Whether "{", "}", "[" or "]" stands next after a gap; the view stays.
    static bool IsNodeBlockOpening (const ViewType& theView);
    static bool IsNodeBlockClosing (const ViewType& theView);
    static bool IsChildrenBlockOpening (const ViewType& theView);
    static bool IsChildrenBlockClosing (const ViewType& theView);

    //! Passes over any values nothing read, then reads a field name; empty
    //! when no name follows.
    static StringType ParseStdField (ViewType& theView);

    //! The start of theView that the next field or node header passes over:
    //! the values, lists and node bodies no step read. theFirstBody, when
    //! given, is set to the first node body ("{" block) in it, or to null.
    static ViewType PassedOverValue (const ViewType& theView, const char** theFirstBody = nullptr);
    //! The head of the next node, USE, PROTO or node-valued field.
    static VRMLRM_EntitySignature ParseEntity (ViewType& theView);

    //! Reads a PROTO declaration after its name: appends the name and the
    //! default value text of each field and exposedField to theInterface, and
    //! the body cut at its IS references to theBody (text, name, ..., text).
    //! theEvents, when given, gets the names of the events the interface
    //! declares, and theHasInterface whether the interface read whole.
    static void ParseProtoDriver (ViewType&   theView,
                                  StringList& theInterface,
                                  StringList& theBody,
                                  StringList* theEvents       = nullptr,
                                  bool*       theHasInterface = nullptr);
    //! Reads the braced body of a PROTO instance; each of theNames given a
    //! value adds (name, value text) to theValues unless already there, and
    //! where that text stands in theView to theOrigins when given.
    static void ParseProtoEntity (const StringList& theNames, ViewType& theView, ValueMap& theValues, OriginMap* theOrigins = nullptr);
};

} // namespace internal
} // namespace velto

#endif
