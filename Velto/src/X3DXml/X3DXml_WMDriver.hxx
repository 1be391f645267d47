#ifndef _X3DXml_WMDriver_HeaderFile
#define _X3DXml_WMDriver_HeaderFile

#include <Base_Macro.hxx>
#include <X3DXml_Persistent.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

class LDOMString;

namespace velto {

class Base_String;
class ModelData_Color;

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
class X3DXml_WMapper;

//! Writer driver of one X3D node type: names the node's XML element and
//! fills it. The mapper creates the element and calls Paste; drivers of
//! derived node types call their base's Paste first, so DEF and the
//! metadata child always come first.
//!
//! Also holds the printers of field values as attribute texts. Every number
//! is printed in the C notation ("." as decimal point) whatever the process
//! locale is.
class VELTO_EXPORT X3DXml_WMDriver : public Standard_Transient
{
public:
    //! The node type this driver writes.
    virtual const opencascade::handle<Standard_Type>& SourceType() const = 0;

    //! The element name written for the node.
    virtual const char* ElementName() const = 0;

    //! Writes what every node has: its DEF name (made unique by the mapper)
    //! and its metadata node as the first child element.
    virtual void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                        X3DXml_Persistent&                         theOut,
                        X3DXml_WMapper*                            theMapper) const;

public: //! @name list printers (a null list writes no attribute)

    //! "%d " per value.
    static void Paste (const opencascade::handle<X3DBase_MFInt32>& theField, LDOM_Element& theElement, const LDOMString& theName);
    //! "%.7g " per value.
    static void Paste (const opencascade::handle<X3DBase_MFFloat>& theField, LDOM_Element& theElement, const LDOMString& theName);
    //! "%.12g " per value.
    static void Paste (const opencascade::handle<X3DBase_MFDouble>& theField, LDOM_Element& theElement, const LDOMString& theName);
    //! "%.12g %.12g, " per point.
    static void Paste (const opencascade::handle<X3DBase_MFVec2f>& theField, LDOM_Element& theElement, const LDOMString& theName);
    //! "%.8g %.8g %.8g, " per vector.
    static void Paste (const opencascade::handle<X3DBase_MFVec3f>& theField, LDOM_Element& theElement, const LDOMString& theName);
    //! "%.12g %.12g %.12g, " per point, each coordinate divided by the
    //! mapper's unit coefficient.
    static void Paste (const opencascade::handle<X3DBase_MFVec3d>& theField, LDOM_Element& theElement, const LDOMString& theName,
                       X3DXml_WMapper* theMapper);
    //! "%.8g %.8g %.8g, " of red, green and blue per colour (alpha is not written).
    static void Paste (const opencascade::handle<X3DBase_MFColor>& theField, LDOM_Element& theElement, const LDOMString& theName);
    //! The non-empty strings, separated by single blanks, unquoted.
    static void Paste (const opencascade::handle<X3DBase_MFString>& theField, LDOM_Element& theElement, const LDOMString& theName);

    //! A list of triangles: "%d %d %d -1 " per whole triple of values.
    static void PasteWithSeparator (const opencascade::handle<X3DBase_MFInt32>& theField, LDOM_Element& theElement,
                                    const LDOMString& theName);

public: //! @name single values, as the node drivers write them

    //! "%.6g".
    static void PasteScalar (LDOM_Element& theElement, const LDOMString& theName, double theValue);
    //! "%d".
    static void PasteInteger (LDOM_Element& theElement, const LDOMString& theName, int theValue);
    //! "%.12g %.12g %.12g" of red, green and blue.
    static void PasteColor (LDOM_Element& theElement, const LDOMString& theName, const ModelData_Color& theColor);
    //! "%.12g %.12g %.12g".
    static void PasteVector (LDOM_Element& theElement, const LDOMString& theName, double theX, double theY, double theZ);
    //! "%.12g %.12g %.12g %.12g": axis x, y, z, then the angle.
    static void PasteRotation (LDOM_Element& theElement, const LDOMString& theName, const double* theRotation);
    //! "%.6g %.6g".
    static void PasteVector2d (LDOM_Element& theElement, const LDOMString& theName, double theX, double theY);
    //! "true" or "false".
    static void PasteBool (LDOM_Element& theElement, const LDOMString& theName, bool theValue);
    //! The UTF-8 text as it stands.
    static void PasteText (LDOM_Element& theElement, const LDOMString& theName, const Base_String& theText);

    //! Writes theChild (when not null) through the mapper as the last child
    //! element of theOut's current element.
    static void PasteChild (const opencascade::handle<X3DCore_X3DNode>& theChild,
                            const X3DXml_Persistent&                   theOut,
                            X3DXml_WMapper*                            theMapper);

public: //! @name omission tests

    //! Every component of red, green, blue and alpha within 1e-4 of the default.
    static bool IsDefaultColor (const ModelData_Color& theColor, const ModelData_Color& theDefault);

    //! Squared distance between the n-component values at most theTolerance².
    static bool IsNear (const double* theValue, const double* theReference, int theCount, double theTolerance);

    //! Axis within 1e-7 of (0, 0, 1) and |angle| at most 1e-12.
    static bool IsDefaultRotation (const double* theRotation);

    DEFINE_STANDARD_RTTIEXT (X3DXml_WMDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
