#ifndef _Para_Reader_HeaderFile
#define _Para_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <Para_FileModelTools.hxx>
#include <Para_ReaderParameters.hxx>

namespace velto {

//! Reads Parasolid XT transmit files (text or neutral binary, with or
//! without their text header): ReadFile parses the file, Transfer fills a
//! model with its assemblies, instances and parts, whose B-rep converts when
//! it is first needed (or before Transfer returns, unless delayed conversion
//! is asked for).
class VELTO_EXPORT Para_Reader : public Base_Reader
{
public:
    Para_Reader();

    //! The options, to be changed before Transfer.
    const Para_ReaderParameters& Parameters() const;
    Para_ReaderParameters&       Parameters();

    //! Tools over the model read last; empty when nothing was read.
    Para_FileModelTools CreateFileModelTools() const;
};

} // namespace velto

#endif
