#ifndef _VRMLBase_Formatter_HeaderFile
#define _VRMLBase_Formatter_HeaderFile

#include <Base_DriverTable.hxx>
#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_String.hxx>
#include <VRMLBase_WMDriver.hxx>
#include <X3DBase_Document.hxx>

#include <ostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class ModelG_TextureReferences;

//! Writes an X3D document as VRML 2.0 text: the header and meta lines, the
//! indentation, DEF names for nodes and USE for nodes written before, and
//! every node through the driver of its type (nodes of a type without a
//! driver are left out with their subtree).
class VELTO_EXPORT VRMLBase_Formatter
{
public:
    typedef Base_DriverTable<opencascade::handle<VRMLBase_WMDriver>> DriverTable;

    explicit VRMLBase_Formatter (std::ostream& theStream);

    //! Millimetres per written unit: lengths are divided by it.
    double UnitCoef = 1000.;
    //! Whether textures and texture coordinates are written.
    bool   WriteTextures = false;
    //! The files of the textures left out as it is not set (an empty path
    //! for an image in the model), to be told.
    std::vector<std::string> LeftOutTextures;
    //! How the texture files are named where the file written is known;
    //! null: as the model holds them.
    ModelG_TextureReferences* Textures = nullptr;
    //! The status whose cancellation (Ctrl+C) stops the writing at the next
    //! node; none stops it.
    const Base_ProgressStatus* Status = nullptr;

    //! Whether the writing stopped for the status's cancellation: the text
    //! written is not the document's.
    bool IsCanceled() const { return myIsCanceled; }

    DriverTable& Drivers() { return myDrivers; }

    void Format (const opencascade::handle<X3DBase_Document>& theDocument);
    //! Writes a node (or a USE of it) as the value of theField (null for the
    //! root and list members).
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField);
    //! One line: the indentation, then the texts given, separated by blanks.
    //! A negative change lowers the indentation first, a positive one raises
    //! it afterwards. False once the stream has failed.
    bool FormatString (const char* theFirst, const char* theSecond, const char* theThird, int theChange);

    //! The node's DEF name: its own name made a VRML name (or "__" and its
    //! number), unique in the file.
    const std::string& RegisterName (const opencascade::handle<X3DCore_X3DNode>& theNode);

    //! A name every VRML reader reads back as one word: letters, digits
    //! and underscores; any other character (one of several UTF-8 bytes
    //! once), a byte that is no valid UTF-8 and a leading digit become "_",
    //! and a word of the language ("TRUE", "USE", ...) gets one after it.
    static std::string SanitizeName (const std::string& theName);
    //! theText in double quotes, its quotes and backslashes escaped with a
    //! backslash, every byte that belongs to no valid UTF-8 sequence
    //! replaced by U+FFFD.
    static std::string QuotedString (const std::string& theText);
    //! theText with every byte that belongs to no valid UTF-8 sequence
    //! replaced by theReplacement.
    static std::string ValidUTF8 (const std::string& theText, const char* theReplacement);

private:
    std::ostream&                                              myStream;
    DriverTable                                                myDrivers;
    std::unordered_map<const X3DCore_X3DNode*, std::string>    myNames;
    std::unordered_set<std::string>                            myUsedNames;
    std::unordered_map<const X3DCore_X3DNode*, opencascade::handle<X3DCore_X3DNode>> myKeep;
    int                                                        myIndent = 0;
    int                                                        myCount  = 0;
    bool                                                       myIsCanceled = false;
};

} // namespace internal
} // namespace velto

#endif
