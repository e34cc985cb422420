/*
 * Looks up the app's texts at call time and joins the follow link from two WebLinks constants.
 */
#include "Config.h"

#include "Translate.h"

namespace poker {

std::string Config::appDispName() {
  return _(APP_DISP_NAME);
}
std::string Config::appRecommendMsg() {
  return _(APP_RECOMMEND_MSG);
}
std::string Config::twitterFollowUrl() {
  return std::string(WebLinks::TWITTER_HOST) + "/" + WebLinks::MAKER_TWITTER_ACCOUNT;
}

}  // namespace poker
