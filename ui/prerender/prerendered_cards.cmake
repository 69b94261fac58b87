# The card images at the designed size are rendered by the card painter while the program is
# built (ui/prerendered_cards.h), so that the first table shown needs no drawing of its cards.
add_executable(cardwright_prerender ${CMAKE_SOURCE_DIR}/ui/prerender/prerender_cards.cpp)
target_link_libraries(cardwright_prerender PRIVATE cardwright_ui)
set(PRERENDERED_CARDS ${CMAKE_BINARY_DIR}/prerendered_cards_data.cpp)
add_custom_command(OUTPUT ${PRERENDERED_CARDS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:cardwright_prerender> ${PRERENDERED_CARDS}
  DEPENDS cardwright_prerender
  COMMENT "Rendering the card images at the designed size" VERBATIM)
add_library(cardwright_card_images STATIC ${PRERENDERED_CARDS})
target_include_directories(cardwright_card_images PUBLIC ${CMAKE_SOURCE_DIR})
