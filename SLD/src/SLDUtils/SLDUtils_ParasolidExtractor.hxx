#ifndef _SLDUtils_ParasolidExtractor_HeaderFile
#define _SLDUtils_ParasolidExtractor_HeaderFile

#include <SLDUtils_Storage.hxx>

#include <memory>
#include <vector>

namespace velto {
class SLD_ReaderParameters;
namespace internal {

class ParaBase_Model;

//! The XT bodies of one configuration of a part file: the partition entry
//! "Contents/Config-<id>-Partition" (20 bytes, then chunks of deflate data
//! up to a chunk of size 0) and the external local bodies of
//! "Config-<id>-FeatureBodies/LocalBodies", read into one XT model.
class VELTO_EXPORT SLDUtils_ParasolidExtractor
{
public:
    explicit SLDUtils_ParasolidExtractor (std::unique_ptr<SLDUtils_Storage> theStorage);

    //! The configuration's bodies, the external ones merged into the
    //! partition's model in stored order, each stream read by an XT reader
    //! given the common options of theParameters; -1 takes the file's active
    //! configuration (a broken features entry raises then). Empty when
    //! there is no partition, or when its data are broken or not XT, with
    //! the reason in theReason when given; an external body that does not
    //! read is left out.
    std::shared_ptr<ParaBase_Model> ExtractModel (const SLD_ReaderParameters& theParameters, int theConfigurationId,
                                                  std::string* theReason = nullptr);

    //! The inflated XT stream of the partition; empty without one. Chunks
    //! or a header running past the entry raise BaseError_UnexpectedFormat,
    //! broken deflate data zlib's error.
    SLDUtils_Bytes ExtractOne (unsigned long theConfigurationId) const;

    //! One inflated XT stream per local-body record, in stored order; none
    //! without the entry. Records running past the entry raise as above.
    std::vector<SLDUtils_Bytes> ExtractExternalBodies (unsigned long theConfigurationId) const;

private:
    std::unique_ptr<SLDUtils_Storage> myStorage;
};

} // namespace internal
} // namespace velto

#endif
