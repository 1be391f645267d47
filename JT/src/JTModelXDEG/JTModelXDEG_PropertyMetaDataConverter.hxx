#ifndef _JTModelXDEG_PropertyMetaDataConverter_HeaderFile
#define _JTModelXDEG_PropertyMetaDataConverter_HeaderFile

#include <JTModelXDEG_PropertyConverter.hxx>

#include <JTDS_LSG.hxx>

namespace velto {
namespace internal {

//! Gives the element's table a lazy provider for the meta data segment the
//! node names under "JT_LLPROP_METADATA".
class VELTO_EXPORT JTModelXDEG_PropertyMetaDataConverter : public JTDS_LSG::DataSegmentFunctor, public JTModelXDEG_PropertyConverter
{
public:
    using JTModelXDEG_PropertyConverter::JTModelXDEG_PropertyConverter;

    void operator() (const JTBase_DataSegment* theSegment, const JTDS_LSG::KeyValuePair& thePair) override;
};

} // namespace internal
} // namespace velto

#endif
