#ifndef _VRMLBase_WMDriver_HeaderFile
#define _VRMLBase_WMDriver_HeaderFile

#include <Base_Macro.hxx>
#include <X3DCore_X3DNode.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {

class ModelData_Color;

namespace internal {

class VRMLBase_Formatter;
class X3DBase_MFColor;
class X3DBase_MFInt32;
class X3DBase_MFVec2f;
class X3DBase_MFVec3d;
class X3DBase_MFVec3f;

//! Writes the fields of one X3D node kind as VRML 2.0 text. Drivers hold no
//! state: one object of each serves every writer.
class VELTO_EXPORT VRMLBase_WMDriver : public Standard_Transient
{
public:
    //! The X3D node type written (the key of the driver in its table).
    virtual opencascade::handle<Standard_Type> SourceType() const = 0;
    //! The VRML keyword written after the DEF name.
    virtual const char* SaveType() const = 0;
    //! Writes the node's fields, between its braces.
    virtual void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                        VRMLBase_Formatter&                         theFormatter,
                        const std::string&                          theLine) const = 0;

    // List fields: a line "name [", the values, a line "]".
    //! All values on one line.
    static void Paste (const opencascade::handle<X3DBase_MFInt32>& theList, VRMLBase_Formatter& theFormatter, const char* theName);
    //! Three values per line, each triple closed by -1 (triangle index lists).
    static void PasteWithSeparator (const opencascade::handle<X3DBase_MFInt32>& theList, VRMLBase_Formatter& theFormatter, const char* theName);
    static void Paste (const opencascade::handle<X3DBase_MFColor>& theList, VRMLBase_Formatter& theFormatter, const char* theName);
    static void Paste (const opencascade::handle<X3DBase_MFVec2f>& theList, VRMLBase_Formatter& theFormatter, const char* theName);
    static void Paste (const opencascade::handle<X3DBase_MFVec3f>& theList, VRMLBase_Formatter& theFormatter, const char* theName);
    //! Points, divided by the formatter's unit coefficient.
    static void Paste (const opencascade::handle<X3DBase_MFVec3d>& theList, VRMLBase_Formatter& theFormatter, const char* theName);

    // Single fields, one line each: the name and the values ("%.12g").
    static void PasteValue (VRMLBase_Formatter& theFormatter, const char* theName, double theValue);
    static void PasteValue (VRMLBase_Formatter& theFormatter, const char* theName, int theValue);
    static void PasteVector (VRMLBase_Formatter& theFormatter, const char* theName, double theX, double theY, double theZ);
    static void PasteRotation (VRMLBase_Formatter& theFormatter, const char* theName, const double* theRotation);
    //! A vector differs from another by more than 1e-7.
    static bool IsDifferent (double theX, double theY, double theZ, double theX0, double theY0, double theZ0);
    //! A rotation other than 0 0 1 0.
    static bool IsRotated (const double* theRotation);
    //! The colour's red, green and blue when it differs from the default
    //! (any of the four components by more than 0.0001).
    static void PasteColor (VRMLBase_Formatter& theFormatter, const char* theName, const ModelData_Color& theColor,
                            const ModelData_Color& theDefault);

    DEFINE_STANDARD_RTTIEXT (VRMLBase_WMDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
