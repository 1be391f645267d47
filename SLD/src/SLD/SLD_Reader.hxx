#ifndef _SLD_Reader_HeaderFile
#define _SLD_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <SLD_ReaderParameters.hxx>

namespace velto {

//! Reads SolidWorks part (".SLDPRT") and assembly (".SLDASM") files:
//! ReadFile takes the product structure, Transfer makes one part per
//! distinct part document, assemblies and placed, named and coloured
//! instances, and gives every part the XT bodies stored in its own file,
//! converted when first needed (or before Transfer returns, unless delayed
//! conversion is asked for). Files that an assembly names are looked for in
//! its folder and in the folders below it.
class VELTO_EXPORT SLD_Reader : public Base_Reader
{
public:
    SLD_Reader();

    const SLD_ReaderParameters& Parameters() const;
    SLD_ReaderParameters&       Parameters();
};

} // namespace velto

#endif
