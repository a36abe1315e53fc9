/*
 * Reads a page of news articles, checking the members that are not kept.
 */
#include "data/api/models/news_response.h"

NewsModel NewsModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "article");
  in.checkText("text", Presence::Optional);
  in.checkText("source_name", Presence::Required);
  // Read for its check alone; the returned topics are dropped.
  in.texts("topics", Presence::Required);
  in.checkText("sentiment", Presence::Required);
  in.checkText("type", Presence::Optional);
  // Only the picture may be missing, which leaves imageUrl empty.
  return {in.text("news_url"), in.textOr("image_url", {}), in.text("title"), in.text("date")};
}

NewsResponse NewsResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  in.checkInteger("total_pages", Presence::Required);
  return {in.records<NewsModel>("data", Presence::Required)};
}
