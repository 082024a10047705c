// Filled in by the channel-editing work.
namespace zelmora::channels {}
