#ifndef _BRep_Writer_HeaderFile
#define _BRep_Writer_HeaderFile

#include <BRep_WriterParameters.hxx>
#include <Base_Writer.hxx>

namespace velto {

//! Writes a model as one shape in the modelling kernel's own B-rep text
//! format (Transfer, then WriteFile).
class VELTO_EXPORT BRep_Writer : public Base_Writer
{
public:
    //! A writer with default parameters.
    BRep_Writer();

    const BRep_WriterParameters& Parameters() const;
    BRep_WriterParameters&       Parameters();
};

} // namespace velto

#endif
