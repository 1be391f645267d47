#ifndef _BRep_Reader_HeaderFile
#define _BRep_Reader_HeaderFile

#include <BRep_ReaderParameters.hxx>
#include <Base_Reader.hxx>

namespace velto {

//! Reads files in the modelling kernel's own B-rep text format: the one
//! shape of a file becomes new root elements of a model (ReadFile, then
//! Transfer, which may run several times).
class VELTO_EXPORT BRep_Reader : public Base_Reader
{
public:
    //! A reader with default parameters (topology sharing broken).
    BRep_Reader();

    const BRep_ReaderParameters& Parameters() const;
    BRep_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
