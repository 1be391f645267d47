#ifndef _JTBase_Formatter_HeaderFile
#define _JTBase_Formatter_HeaderFile

#include <JTBase_DataFormatter.hxx>
#include <JTBase_DataSegment.hxx>
#include <JTBase_DataSegmentWMDriverTable.hxx>
#include <JTBase_Element.hxx>
#include <JTBase_ElementWMDriverTable.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_TOCEntry.hxx>

#include <TCollection_ExtendedString.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_Model;

//! Writes a model as a JT file: header, table of contents, and every
//! segment through its writer, compressed where its type allows, encoded in
//! parallel and written in TOC order. A segment read from a file and not
//! changed since is copied byte for byte when the major version and byte
//! order match. Anything that cannot be written as it is held makes Format
//! return false with an ERROR: no file is reported written that a reader
//! could not read back.
class VELTO_EXPORT JTBase_Formatter
{
public:
    JTBase_Formatter();

    bool Format (const JTBase_Model& theModel, std::ostream& theStream);

    //! Gives every segment made for this write (not one copied from a file
    //! read) an ID derived from what it holds, and the LSG one derived from
    //! theName and the IDs it names, so that one model gives one file: the
    //! late-loaded properties and the header follow. Raises
    //! JTBase_WriteError for a segment no writer can write.
    static void DeriveSegmentIds (JTBase_Model& theModel, const std::string& theName);

    //! Writes to a file; a missing last folder of the path is created, a
    //! name without folder is written to the current folder.
    bool Format (const JTBase_Model& theModel, const TCollection_ExtendedString& theFileName);

    bool FormatHeader (std::ostream& theStream);
    bool FormatTOC (std::ostream& theStream);
    bool FormatDataSegments (std::ostream& theStream);

    //! Writes one segment and records its length in TOC entry theIndex;
    //! raises JTBase_WriteError when it cannot be written.
    bool FormatDataSegment (const opencascade::handle<JTBase_DataSegment>&         theSegment,
                            const opencascade::handle<JTBase_DataSegmentWMDriver>& theDriver,
                            std::ostream&                                          theStream,
                            unsigned int                                           theIndex);

    //! Writes one element with its length, type and base type; raises
    //! JTBase_WriteError for an element no writer can write.
    bool FormatElement (const opencascade::handle<JTBase_Element>& theElement, std::ostream& theStream) const;

    static const opencascade::handle<JTBase_DataSegmentWMDriverTable>& DSDriverTable();
    static const opencascade::handle<JTBase_ElementWMDriverTable>&     EDriverTable();

    //! The version of the model being written.
    int Version() const { return myVersion; }

    //! Sets the version and byte order without a model, for writing single
    //! elements or packets outside a file.
    void SetFormatData (const JTBase_FileHeader::FormatDataType& theData)
    {
        myVersion = theData.Version;
        myDataFormatter.SetEndianness (theData.IsBigEndian());
    }

    const JTBase_DataFormatter&         DataFormatter() const { return myDataFormatter; }
    const std::vector<JTBase_TOCEntry>& TOC() const { return myTOC; }

private:
    //! Copies an unchanged segment from its file; false when it cannot.
    bool CopySegment (const opencascade::handle<JTBase_DataSegment>& theSegment, std::ostream& theStream, unsigned int theIndex);

    //! Sets the entry's offset (relative to the file's start); raises when
    //! it does not fit the version's offset field.
    void SetOffset (unsigned int theIndex, std::streamoff thePosition);

private:
    std::vector<JTBase_TOCEntry> myTOC;
    const JTBase_Model*          myModel;
    JTBase_DataFormatter         myDataFormatter;
    int                          myVersion;
    std::streamoff               myStart;
};

} // namespace internal
} // namespace velto

#endif
