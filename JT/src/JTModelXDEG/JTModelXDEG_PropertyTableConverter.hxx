#ifndef _JTModelXDEG_PropertyTableConverter_HeaderFile
#define _JTModelXDEG_PropertyTableConverter_HeaderFile

#include <JTModelXDEG_PropertyConverter.hxx>

#include <JTDS_LSG.hxx>

namespace velto {
namespace internal {

//! Copies a node's key and value atoms of the scene graph's property table
//! into the element's table: user keys ("...::") without their suffix,
//! reserved keys only when they hold "SUBNODE" or "REFSET", mass properties
//! in model units.
class VELTO_EXPORT JTModelXDEG_PropertyTableConverter : public JTDS_LSG::PropertyTable_type::Visitor, public JTModelXDEG_PropertyConverter
{
public:
    using JTModelXDEG_PropertyConverter::JTModelXDEG_PropertyConverter;

    bool VisitEnter (int) override { return true; }
    void VisitLeave (int) override {}
    void operator() (const JTDS_LSG::KeyValuePair& thePair) override;
};

} // namespace internal
} // namespace velto

#endif
