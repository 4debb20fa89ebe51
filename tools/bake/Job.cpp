/*
 * Makes a job without outputs, which never counts as fresh, so its message is thrown at each bake.
 */
#include "tools/bake/Job.h"

#include <stdexcept>

namespace bake {

Job failedJob(const Path& source, const std::string& message)
{
    return {source, {}, {}, [message] { throw std::runtime_error(message); }};
}

} // namespace bake
