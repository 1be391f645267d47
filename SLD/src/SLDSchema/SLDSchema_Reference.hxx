#ifndef _SLDSchema_Reference_HeaderFile
#define _SLDSchema_Reference_HeaderFile

#include <SLDSchema_Model.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! A component placed in a model.
class VELTO_EXPORT SLDSchema_Reference : public SLDSchema_BaseEntity
{
public:
    SLDSchema_Reference();
    ~SLDSchema_Reference() override;

    //! When the visitor enters it: the model it places.
    void Accept (SLDBase_EntityVisitor& theVisitor) override;

    unsigned long                         configurationId;
    unsigned long                         componentId; //!< "swID": the key of the name replacements
    bool                                  hidden;      //!< not consulted by the conversion
    boost::intrusive_ptr<SLDSchema_Model> model;       //!< null when none was named
    std::string                           name;
    std::vector<double>                   transform;   //!< a 4 by 4 matrix, column by column
};

} // namespace internal
} // namespace velto

#endif
