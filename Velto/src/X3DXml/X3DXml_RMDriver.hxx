#ifndef _X3DXml_RMDriver_HeaderFile
#define _X3DXml_RMDriver_HeaderFile

#include <Base_Macro.hxx>
#include <X3DBase_SFBool.hxx>
#include <X3DBase_SFRotation.hxx>

#include <LDOMString.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

class LDOM_Element;

namespace velto {

class Base_String;
class ModelData_Color;
class ModelData_Point;
class ModelData_Point2d;

namespace internal {

class X3DBase_MFColor;
class X3DBase_MFDouble;
class X3DBase_MFFloat;
class X3DBase_MFInt32;
class X3DBase_MFString;
class X3DBase_MFVec2f;
class X3DBase_MFVec3d;
class X3DBase_MFVec3f;
class X3DCore_X3DNode;
class X3DXml_RMapper;

//! Reader driver of one X3D node type: the mapper finds it by the element's
//! name, takes a new node from NewEmpty and lets Paste fill it from the
//! element. Drivers of derived node types call their base's Paste first.
//!
//! Also holds the parsers of attribute texts. An absent attribute leaves
//! the value as it was; text that does not read keeps the value (single
//! values) or zeros (list elements) and is reported as a warning. Numbers
//! are read in the C notation whatever the process locale is.
class VELTO_EXPORT X3DXml_RMDriver : public Standard_Transient
{
public:
    //! The node type this driver builds.
    virtual const opencascade::handle<Standard_Type>& SourceType() const = 0;

    //! The element name it reads.
    virtual const LDOMString& SourceXmlType() const = 0;

    //! A new node of the driver's type with every field at its default.
    virtual opencascade::handle<X3DCore_X3DNode> NewEmpty() const = 0;

    //! Reads what every node has: the "DEF" name.
    virtual void Paste (const LDOM_Element&                   theElement,
                        opencascade::handle<X3DCore_X3DNode>& theNode,
                        X3DXml_RMapper*                       theMapper) const;

    //! Makes theCandidate the node's metadata when it is a metadata node
    //! (replacing an earlier one); false and nothing changed otherwise.
    bool RecognizeMetadata (const opencascade::handle<X3DCore_X3DNode>& theNode,
                            const opencascade::handle<X3DCore_X3DNode>& theCandidate) const;

public: //! @name single values

    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, Base_String& theValue);
    //! False only for the exact text "false".
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, X3DBase_SFBool& theValue);
    //! Decimal; a value outside the 32-bit range is refused.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, int& theValue);
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, float& theValue);
    //! Up to three numbers: red, green, blue (alpha untouched, no clamping).
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Color& theValue);
    //! Up to four numbers: axis x, y, z, angle. With theIsPlacement (the
    //! value moves or changes geometry) a number that does not read is told
    //! as an error, since the geometry is then placed wrongly; elsewhere as
    //! a warning.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, X3DBase_SFRotation& theValue,
                       bool theIsPlacement = false);
    //! Up to three numbers, without unit coefficient; theIsPlacement as above.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Point& theValue, bool theIsPlacement = false);
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Point2d& theValue);

public: //! @name lists (a present attribute replaces the list)

    //! A value outside the 32-bit range is refused like text that does not read.
    //! With theIsGeometry (indices and counts that place geometry) values
    //! that do not read are told as an error, since the zeros left change
    //! the shape; elsewhere as a warning.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFInt32>& theValue,
                       bool theIsGeometry = false);
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFFloat>& theValue);
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFDouble>& theValue);
    //! The point, normal, texture coordinate and colour lists below hold the
    //! data of geometry nodes: a count that does not fit, which leaves the
    //! list out, and values that do not read, left zero, are told as errors.
    //! Needs an even count of numbers.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFVec2f>& theValue);
    //! Needs a count of numbers that is a multiple of three; afterwards every
    //! coordinate of the list is multiplied by the mapper's unit coefficient.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFVec3d>& theValue,
                       X3DXml_RMapper* theMapper);
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFVec3f>& theValue);
    //! Red, green, blue per colour; alpha 1.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFColor>& theValue);
    //! The whole text as one string.
    static void Parse (const LDOM_Element& theElement, const LDOMString& theName, opencascade::handle<X3DBase_MFString>& theValue);

    //! A list of faces, each ended by "-1": the faces as the text gives them,
    //! of any number of corners, every negative value read as -1 and a
    //! last face without its end mark given one. Tokens that do not read
    //! are passed over; an index beyond the 32-bit range stays as one that
    //! names nothing, so that its face is left out rather than changed.
    static void ParseWithSeparator (const LDOM_Element& theElement, const LDOMString& theName,
                                    opencascade::handle<X3DBase_MFInt32>& theValue);

public: //! @name reports

    //! Logs a warning, or with theIsError an error, about an attribute text
    //! that did not read; after a hundred reports in one thread further ones
    //! are counted only, until ResetReports().
    static void ReportBadValue (const LDOMString& theName, const char* theText, const char* theProblem,
                                bool theIsError = false);

    //! Starts a new count of warnings in the calling thread.
    static void ResetReports();

    DEFINE_STANDARD_RTTIEXT (X3DXml_RMDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
