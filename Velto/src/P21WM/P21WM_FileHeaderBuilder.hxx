#ifndef _P21WM_FileHeaderBuilder_HeaderFile
#define _P21WM_FileHeaderBuilder_HeaderFile

#include <Base_UTF16String.hxx>
#include <Base_WriterParameters.hxx>
#include <P21Base_FileHeader.hxx>
#include <P21WM_EntityDriver.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Makes the HEADER entities of a file. The framework fills the FILE_NAME
//! fields every format shares; a schema's builder supplies the description,
//! the schema identifiers and its call of BuildNameCommon.
class VELTO_EXPORT P21WM_FileHeaderBuilder
{
public:
    virtual ~P21WM_FileHeaderBuilder();

    virtual void BuildDescription (P21Schema_FileDescription& theDescription) const = 0;
    virtual void BuildName (const Base_UTF16String& theFileName, P21Schema_FileName& theName) const = 0;
    virtual void BuildSchema (P21Schema_FileSchema& theSchema) const = 0;

    //! A new header with its three entities built in order: description,
    //! name, schema.
    std::unique_ptr<P21Base_FileHeader> operator() (const Base_UTF16String& theFileName) const;

    //! Fills the shared FILE_NAME fields. Unless the writer parameters ask
    //! for output that does not change from run to run, name is the file
    //! name and time_stamp the local time ("%Y-%m-%dT%H:%M:%S"); author,
    //! organization and originating_system come from the parameters,
    //! preprocessor_version is the product. Every text is encoded for the
    //! file (apostrophes doubled, other scripts as "\X2\" groups), so any
    //! name gives a valid file and reads back as itself.
    void BuildNameCommon (const Base_UTF16String&      theFileName,
                          const Base_WriterParameters& theParameters,
                          P21Schema_FileName&          theName) const;

    //! "CAD Tornavell 3.7.0 (" followed by the maker's domain and ")".
    static const char* ProductText();
};

// The writers of the three header entities: PasteParents writes nothing.
template <> VELTO_EXPORT void P21WM_EntityDriver<P21Schema_FileDescription>::PasteParents();
template <> VELTO_EXPORT void P21WM_EntityDriver<P21Schema_FileDescription>::PasteFields();
template <> VELTO_EXPORT void P21WM_EntityDriver<P21Schema_FileName>::PasteParents();
template <> VELTO_EXPORT void P21WM_EntityDriver<P21Schema_FileName>::PasteFields();
template <> VELTO_EXPORT void P21WM_EntityDriver<P21Schema_FileSchema>::PasteParents();
template <> VELTO_EXPORT void P21WM_EntityDriver<P21Schema_FileSchema>::PasteFields();

} // namespace internal
} // namespace velto

#endif
