#ifndef _ACIS_Reader_HeaderFile
#define _ACIS_Reader_HeaderFile

#include <ACIS_ReaderParameters.hxx>
#include <Base_Reader.hxx>

#include <cstddef>

namespace velto {

//! Reads ACIS SAT (text) and SAB (binary) data: ReadFile or ReadMemory
//! parses it, Transfer fills a model with one part per root body, whose
//! geometry is converted when it is first needed (or before Transfer returns,
//! unless delayed conversion is asked for).
class VELTO_EXPORT ACIS_Reader : public Base_Reader
{
public:
    ACIS_Reader();

    //! The options, to be changed before reading; every read replaces the
    //! length unit with the file's own.
    const ACIS_ReaderParameters& Parameters() const;
    ACIS_ReaderParameters&       Parameters();

    //! Reads SAT, SAB or ACIS data as DXF stores it from a buffer the caller
    //! keeps alive for the call.
    bool ReadMemory (const char* theData, size_t theSize);
};

} // namespace velto

#endif
