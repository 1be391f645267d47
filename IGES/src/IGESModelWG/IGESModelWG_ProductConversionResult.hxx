#ifndef _IGESModelWG_ProductConversionResult_HeaderFile
#define _IGESModelWG_ProductConversionResult_HeaderFile

#include <IGESModelWG_ConversionResult.hxx>

#include <Base_UTF16String.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A part or assembly: its subfigure definition, and for an assembly the
//! instances collected while its children are visited.
class VELTO_EXPORT IGESModelWG_ProductConversionResult : public IGESModelWG_ConversionResult
{
public:
    explicit IGESModelWG_ProductConversionResult (const Base_UTF16String& theName) : name (theName) {}

    //! The assembly's definition: the collected instances in order, named
    //! as the assembly; the collection is emptied.
    void Init();

    std::vector<boost::intrusive_ptr<IGESSchema_SingularSubfigureInstance> > instances;
    Base_UTF16String                                                         name;
    boost::intrusive_ptr<IGESSchema_SubfigureDefinition>                     definition;
};

} // namespace internal
} // namespace velto

#endif
