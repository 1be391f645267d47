#ifndef _Collada_Writer_HeaderFile
#define _Collada_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <Collada_WriterParameters.hxx>

namespace velto {

//! Writes models as Collada (Transfer, then WriteFile). Streams are not
//! written: the stream form returns false.
class VELTO_EXPORT Collada_Writer : public Base_Writer
{
public:
    //! A writer with default parameters (metres).
    Collada_Writer();

    const Collada_WriterParameters& Parameters() const;
    Collada_WriterParameters&       Parameters();
};

} // namespace velto

#endif
