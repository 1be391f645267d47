#ifndef _STL_Reader_HeaderFile
#define _STL_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <STL_ReaderParameters.hxx>

namespace velto {

//! Reads stereolithography files, ASCII or binary, also several solids one
//! after another: every solid becomes a root part with one triangle set
//! (ReadFile, then Transfer).
class VELTO_EXPORT STL_Reader : public Base_Reader
{
public:
    //! A reader with default parameters (millimetres).
    STL_Reader();

    const STL_ReaderParameters& Parameters() const;
    STL_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
